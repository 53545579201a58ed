#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""(The Debian Python, which python3-pyatspi installs for.) Prints the accessible tree of the application named NAME as a screen reader reads it
through AT-SPI: one line a node, "role|name|description", indented by its depth.
Usage: atspi_tree.py NAME"""
import sys

import pyatspi


def walk(node, depth):
    print("%s%s|%s|%s" % ("  " * depth, node.getRoleName(), node.name, node.description))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1)


desktop = pyatspi.Registry.getDesktop(0)
apps = [app for app in desktop if app is not None and app.name == sys.argv[1]]
if not apps:
    sys.exit("no application %s among: %s" % (sys.argv[1], [app.name for app in desktop if app]))
walk(apps[0], 0)
