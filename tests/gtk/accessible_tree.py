#!/usr/bin/python3
"""Prints the accessible tree of a running program as screen readers see it through
AT-SPI: one line per object, indented by its depth, with its role, name, description
(when it has one), the states that matter to a screen reader and its relations (with
their targets' names).

A text field or combo box shows its text after " = ".

Usage: accessible_tree.py APPLICATION_NAME TIMEOUT_SECONDS [WINDOW_NAME [UNTIL [TOP]]]
Waits up to TIMEOUT_SECONDS for the registry, the application and, when given, a
showing window of that name, and prints that window's tree (the whole application's
without it); with UNTIL, once the tree holds that text; with TOP, only the subtrees of
the objects whose line begins with TOP."""
import sys
import time

import pyatspi

STATES = [
    ("enabled", pyatspi.STATE_ENABLED),
    ("sensitive", pyatspi.STATE_SENSITIVE),
    ("focusable", pyatspi.STATE_FOCUSABLE),
    ("focused", pyatspi.STATE_FOCUSED),
    ("editable", pyatspi.STATE_EDITABLE),
    ("checkable", pyatspi.STATE_CHECKABLE),
    ("checked", pyatspi.STATE_CHECKED),
    ("pressed", pyatspi.STATE_PRESSED),
    ("expandable", pyatspi.STATE_EXPANDABLE),
    ("expanded", pyatspi.STATE_EXPANDED),
    ("collapsed", pyatspi.STATE_COLLAPSED),
    ("selectable", pyatspi.STATE_SELECTABLE),
    ("selected", pyatspi.STATE_SELECTED),
    ("showing", pyatspi.STATE_SHOWING),
]
RELATIONS = {
    pyatspi.RELATION_LABEL_FOR: "label-for",
    pyatspi.RELATION_LABELLED_BY: "labelled-by",
    pyatspi.RELATION_MEMBER_OF: "member-of",
    pyatspi.RELATION_CONTROLLER_FOR: "controller-for",
    pyatspi.RELATION_CONTROLLED_BY: "controlled-by",
}


def fail(message):
    print("accessible_tree.py: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(name, deadline):
    seen = []
    while True:
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            seen = []
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is None:
                    continue
                seen.append(app.name)
                if app.name == name:
                    return app
        except Exception as error:  # the registry is still starting
            seen = ["(registry: %s)" % error]
        if time.time() > deadline:
            fail("no application \"%s\" on the accessibility bus; there are: %s"
                 % (name, ", ".join(seen) or "none"))
        time.sleep(0.2)


def find_window(app, name, deadline):
    while True:
        try:
            for i in range(app.childCount):
                window = app.getChildAtIndex(i)
                if window is not None and window.name == name and \
                        window.getState().contains(pyatspi.STATE_SHOWING):
                    return window
        except Exception:
            pass
        if time.time() > deadline:
            fail("the application shows no window \"%s\"" % name)
        time.sleep(0.2)


def describe(node):
    role = node.getRoleName()
    state_set = node.getState()
    states = [label for label, state in STATES if state_set.contains(state)]
    relations = []
    for relation in node.getRelationSet():
        kind = RELATIONS.get(relation.getRelationType())
        if kind is None:
            continue
        targets = [relation.getTarget(i) for i in range(relation.getNTargets())]
        names = ["\"%s\"" % (t.name if t is not None else "?") for t in targets]
        relations.append("%s %s" % (kind, ", ".join(names)))
    description = " (%s)" % node.description if node.description else ""
    text = ""
    if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX):
        try:
            text = " = \"%s\"" % node.queryText().getText(0, -1)
        except NotImplementedError:
            text = " (no text)"
    return "%s \"%s\"%s%s [%s]%s" % (role, node.name, description, text, " ".join(states),
                                     "".join(" {%s}" % r for r in relations))


def dump(node, depth, out, top):
    line = describe(node)
    if top == "" or line.startswith(top):
        out.append("  " * depth + line)
        top = ""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1 if top == "" else 0, out, top)


def main():
    if len(sys.argv) not in (3, 4, 5, 6):
        fail("usage: accessible_tree.py APPLICATION_NAME TIMEOUT_SECONDS "
             "[WINDOW_NAME [UNTIL [TOP]]]")
    deadline = time.time() + float(sys.argv[2])
    app = find_application(sys.argv[1], deadline)
    until = sys.argv[4] if len(sys.argv) >= 5 else ""
    top = sys.argv[5] if len(sys.argv) >= 6 else ""
    while True:
        out = []
        if len(sys.argv) >= 4:
            dump(find_window(app, sys.argv[3], deadline), 0, out, top)
        else:
            dump(app, 0, out, top)
        tree = "\n".join(out)
        if until in tree:
            break
        if time.time() > deadline:
            print(tree)
            fail("the tree never held \"%s\"" % until)
        time.sleep(0.2)
    print(tree)


if __name__ == "__main__":
    main()
