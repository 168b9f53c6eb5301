// A WM_DELETE_WINDOW request, as a window manager's close box sends it (xdotool has none).
// Usage: xclose <window-id>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xclose: cannot open display\n");
        return 1;
    }
    // Base 0 accepts the id in decimal or as 0x-prefixed hexadecimal.
    const Window w = std::strtoul(argv[1], nullptr, 0);
    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False);
    Atom* list = nullptr;
    int n = 0;
    bool found = false;
    // On failure the call returns zero and list stays null, hence the check before XFree; found
    // then stays false.
    if (XGetWMProtocols(d, w, &list, &n))
        for (int i = 0; i < n; ++i) found = found || list[i] == del;
    if (list) XFree(list);
    if (!found) {
        std::fprintf(stderr, "xclose: window does not take WM_DELETE_WINDOW\n");
        return 1;
    }
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(del);
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(d, w, False, NoEventMask, &e);
    // Waits until the server has processed the send, before the connection goes away.
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
