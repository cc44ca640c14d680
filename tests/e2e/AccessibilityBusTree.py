#!/usr/bin/python3
"""What a screen reader finds of one program on the AT-SPI bus, for AccessibilityBusTest.sh.

Usage: AccessibilityBusTree.py shown PID   prints yes once the program with that process id is
                                           on the bus desktop, else no
       AccessibilityBusTree.py table PID   prints its objects, one tab-separated row each:
                                           id, role, name, states, relations, text, description

An object's id is its path of child indexes from the application ("0.3"), so a relation names
its target exactly even where two labels read the same. Only the states that tell a reader
something about these controls are listed; the text is the Text interface's whole content.
"""
import sys

import pyatspi

STATES = {
    pyatspi.STATE_ACTIVE: "active",
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_READ_ONLY: "read-only",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_FOCUSED: "focused",
}
RELATIONS = {
    pyatspi.RELATION_LABEL_FOR: "label-for",
    pyatspi.RELATION_LABELLED_BY: "labelled-by",
}


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, node_id, found):
    found.append((node_id, node))
    for index, child in enumerate(node):
        if child is not None:
            walk(child, f"{node_id}.{index}", found)


# Tabs and line breaks in a text would break the row; no control here should hold any.
def cell(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, -1)


def rows(app):
    found = []
    walk(app, "0", found)
    # The library keeps one object for each path on the bus, so a target is the very object the
    # walk met.
    ids = {node: node_id for node_id, node in found}

    def id_of(target):
        return ids.get(target, "outside:" + target.name)

    for node_id, node in found:
        states = node.getState()
        named_states = [name for state, name in STATES.items() if states.contains(state)]
        relations = []
        for relation in node.getRelationSet():
            kind = RELATIONS.get(relation.getRelationType())
            if kind:
                targets = [id_of(relation.getTarget(i)) for i in range(relation.getNTargets())]
                relations.append(kind + ">" + "+".join(targets))
        yield [node_id, node.getRoleName(), node.name, ",".join(named_states), " ".join(sorted(relations)),
               text_of(node), node.description]


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("shown", "table"):
        sys.exit(__doc__)
    app = application(int(sys.argv[2]))
    if sys.argv[1] == "shown":
        print("yes" if app is not None else "no")
        return
    if app is None:
        sys.exit(f"no application with process id {sys.argv[2]} on the bus")
    for row in rows(app):
        print("\t".join(cell(value) for value in row))


if __name__ == "__main__":
    main()
