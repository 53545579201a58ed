#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""(The Debian Python, which python3-pyatspi installs for.) Prints the accessible tree of the application named NAME as a screen reader reads it
through AT-SPI: one line a node, "role|name|description|actions|shown|text", indented by its
depth; shown is "shown" or "hidden" by the node's SHOWING state, actions are its action
names joined by commas, and text is what reading a text node run by run of attributes gives
(as screen readers read it), or nothing.
Usage: atspi_tree.py NAME"""
import sys

import pyatspi


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return ""
    return ",".join(action.getName(i) for i in range(action.nActions))


def text_by_runs(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return ""
    read, offset = "", 0
    while offset < text.characterCount:
        _, start, end = text.getAttributeRun(offset, False)
        if end <= offset:
            break
        read += text.getText(offset, end)
        offset = end
    return read


def walk(node, depth):
    shown = "shown" if node.getState().contains(pyatspi.STATE_SHOWING) else "hidden"
    print("%s%s|%s|%s|%s|%s|%s" % ("  " * depth, node.getRoleName(), node.name, node.description, actions(node),
                                    shown, text_by_runs(node)))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1)


desktop = pyatspi.Registry.getDesktop(0)
apps = [app for app in desktop if app is not None and app.name == sys.argv[1]]
if not apps:
    sys.exit("no application %s among: %s" % (sys.argv[1], [app.name for app in desktop if app]))
walk(apps[0], 0)
