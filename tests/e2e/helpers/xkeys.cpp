// The keys the server holds down, as keycodes, one a line: none once a test's key strokes are over.
#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xkeys: cannot open display\n");
        return 1;
    }
    char keys[32];
    XQueryKeymap(d, keys);
    for (int k = 0; k < 256; ++k)
        if ((keys[k / 8] >> (k % 8)) & 1) std::printf("%d\n", k);
    XCloseDisplay(d);
    return 0;
}
