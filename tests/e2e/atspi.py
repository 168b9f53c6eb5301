#!/usr/bin/python3
"""What a screen reader finds of a running program, read through the accessibility bus.

    atspi.py windows APP           one line per top-level window: role, name, showing (1/0)
    atspi.py controls APP WINDOW   one line per control of the window named WINDOW:
                                   role, name, text (an edit's or a label's text; may be empty)
    atspi.py focused APP           the control that has the keyboard: window, role, name
    atspi.py actions APP WINDOW NAME   the actions the control named NAME offers, one a line
    atspi.py press APP WINDOW NAME     does the control's press (or click) action, as a
                                   screen reader's user does; prints the action's name

Fields are separated by tabs. Exit status 1 when APP (or WINDOW) is not on the bus.
"""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_app(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def showing(node):
    return "1" if node.get_state_set().contains(Atspi.StateType.SHOWING) else "0"


def text_of(node):
    try:
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            text = node.get_text_iface()
    except Exception:
        text = None
    if text is None:
        return ""
    return Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))


def clean(s):
    return (s or "").replace("\t", " ").replace("\n", " ")


def walk(node, out, depth=0):
    if depth > 6:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        out.append(child)
        walk(child, out, depth + 1)


def focused_node(windows):
    for w in windows:
        nodes = []
        walk(w, nodes)
        for n in nodes:
            if n.get_state_set().contains(Atspi.StateType.FOCUSED):
                return w, n
    return None, None


def control_named(window, name):
    nodes = []
    walk(window, nodes)
    return next((n for n in nodes if n.get_name() == name), None)


def action_names(node):
    try:
        count = Atspi.Action.get_n_actions(node)
    except Exception:
        return []
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return [Atspi.Action.get_action_name(node, i) for i in range(count)]


def main(argv):
    if len(argv) < 3 or argv[1] not in ("windows", "controls", "focused", "actions", "press"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    app = find_app(argv[2])
    if app is None:
        return 1
    windows = [app.get_child_at_index(i) for i in range(app.get_child_count())]
    windows = [w for w in windows if w is not None]
    if argv[1] == "windows":
        for w in windows:
            print("\t".join([w.get_role_name(), clean(w.get_name()), showing(w)]))
        return 0
    if argv[1] == "focused":
        window, node = focused_node(windows)
        if node is None:
            return 1
        print("\t".join([clean(window.get_name()), node.get_role_name(), clean(node.get_name())]))
        return 0
    if len(argv) != (5 if argv[1] in ("actions", "press") else 4):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    window = next((w for w in windows if w.get_name() == argv[3]), None)
    if window is None:
        return 1
    if argv[1] in ("actions", "press"):
        node = control_named(window, argv[4])
        if node is None:
            return 1
        names = action_names(node)
        if argv[1] == "actions":
            for a in names:
                print(a)
            return 0
        index = next((i for i, a in enumerate(names) if a.lower() in ("press", "click")), None)
        if index is None:
            return 1
        if not Atspi.Action.do_action(node, index):
            return 1
        print(names[index])
        return 0
    nodes = []
    walk(window, nodes)
    for n in nodes:
        print("\t".join([n.get_role_name(), clean(n.get_name()), clean(text_of(n))]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
