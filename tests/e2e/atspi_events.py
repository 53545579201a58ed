#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""(The Debian Python, which python3-pyatspi installs for.) Prints the AT-SPI events that a
screen reader receives from the application named NAME, as they come, one a line:
"event|role|name|detail1|focused", focused telling whether the source's state holds FOCUSED
as the event is read (as a screen reader checks before it speaks), after a first line "ready" once it listens. Ends on SIGTERM.
Usage: atspi_events.py NAME"""
import signal
import sys

import pyatspi
from gi.repository import GLib

EVENTS = ["object:state-changed:focused", "object:state-changed:showing", "focus:"]


def on_event(event):
    try:
        if event.host_application is None or event.host_application.name != sys.argv[1]:
            return
        source = event.source
        focused = "focused" if source.getState().contains(pyatspi.STATE_FOCUSED) else "-"
        print("%s|%s|%s|%s|%s" % (event.type, source.getRoleName(), source.name, event.detail1, focused), flush=True)
    except Exception as error:  # an object gone meanwhile
        print("error|%s" % error, flush=True)


pyatspi.Registry.registerEventListener(on_event, *EVENTS)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, pyatspi.Registry.stop)
GLib.idle_add(lambda: print("ready", flush=True) and False)
pyatspi.Registry.start()
