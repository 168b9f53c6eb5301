#!/usr/bin/python3
"""A screen reader's ears: started before the program, it lives as long as it and keeps what it
learns in its own cache, from the events it is sent, as a screen reader does.

    listener.py APP EVENTS WINDOWS

EVENTS gets one line per event from APP: type, source role, source name, detail1, and the event's
data (a text, or the name of the object it names). WINDOWS is rewritten five times a second with one
line per top-level window of APP as the cache has it: role, name, then VISIBLE and SHOWING (1/0).
Both files are written whole lines at a time; "ready" goes to stdout once the listener listens.
"""
import os
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

EVENTS = [
    "object:state-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:active-descendant-changed",
    "object:selection-changed",
    "focus:",
    "window:activate",
]


def clean(s):
    return (s or "").replace("\t", " ").replace("\n", " ")


def app_name(node):
    try:
        app = node.get_application()
        return app.get_name() if app else ""
    except GLib.Error:
        return ""


def data_of(event):
    value = event.any_data
    if isinstance(value, Atspi.Accessible):
        try:
            return value.get_name()
        except GLib.Error:
            return ""
    return "" if value is None else str(value)


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    want, events_path, windows_path = argv[1:]
    events = open(events_path, "a", buffering=1, encoding="utf-8")

    def on_event(event):
        source = event.source
        try:
            if app_name(source) != want:
                return
            line = [event.type, source.get_role_name(), clean(source.get_name()), str(event.detail1),
                    clean(data_of(event))]
        except GLib.Error:
            return
        events.write("\t".join(line) + "\n")

    listener = Atspi.EventListener.new(on_event)
    for kind in EVENTS:
        listener.register(kind)

    def snapshot():
        lines = []
        desktop = Atspi.get_desktop(0)
        try:
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is None or app.get_name() != want:
                    continue
                for j in range(app.get_child_count()):
                    w = app.get_child_at_index(j)
                    if w is None:
                        continue
                    states = w.get_state_set()
                    flags = ["1" if states.contains(s) else "0" for s in (Atspi.StateType.VISIBLE, Atspi.StateType.SHOWING)]
                    lines.append("\t".join([w.get_role_name(), clean(w.get_name())] + flags))
        except GLib.Error:
            return True
        part = windows_path + ".part"
        with open(part, "w", encoding="utf-8") as f:
            f.write("".join(line + "\n" for line in lines))
        os.replace(part, windows_path)
        return True

    GLib.timeout_add(200, snapshot)
    print("ready", flush=True)
    # Atspi's own loop, as a screen reader runs it: with it the library keeps what it has read.
    Atspi.event_main()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
