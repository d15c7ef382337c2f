#!/usr/bin/python3
"""Does an action of an object of a running program through AT-SPI, as a screen reader
does on its user's command: the first object in the window whose line in
accessible_tree.py's table begins with OBJECT.

Usage: accessible_action.py APPLICATION_NAME TIMEOUT_SECONDS WINDOW_NAME OBJECT ACTION"""
import sys
import time

import accessible_tree


def find(node, top):
    if accessible_tree.describe(node).startswith(top):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        found = find(child, top) if child is not None else None
        if found is not None:
            return found
    return None


def main():
    if len(sys.argv) != 6:
        accessible_tree.fail("usage: accessible_action.py APPLICATION_NAME TIMEOUT_SECONDS "
                             "WINDOW_NAME OBJECT ACTION")
    deadline = time.time() + float(sys.argv[2])
    app = accessible_tree.find_application(sys.argv[1], deadline)
    window = accessible_tree.find_window(app, sys.argv[3], deadline)
    node = find(window, sys.argv[4])
    if node is None:
        accessible_tree.fail("no object \"%s\"" % sys.argv[4])
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if sys.argv[5] not in names:
        accessible_tree.fail("%s has no action \"%s\", only: %s"
                             % (sys.argv[4], sys.argv[5], ", ".join(names) or "none"))
    if not action.doAction(names.index(sys.argv[5])):
        accessible_tree.fail("the action \"%s\" was refused" % sys.argv[5])


main()
