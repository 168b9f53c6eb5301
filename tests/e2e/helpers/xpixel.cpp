// The colour of one pixel of a window, as rrggbb: what a person sees at a lamp or a square.
// Usage: xpixel <window-id> <x> <y>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4) return 2;
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xpixel: cannot open display\n");
        return 1;
    }
    const Window w = std::strtoul(argv[1], nullptr, 0);
    XImage* img = XGetImage(d, w, std::atoi(argv[2]), std::atoi(argv[3]), 1, 1, AllPlanes, ZPixmap);
    if (!img) {
        std::fprintf(stderr, "xpixel: cannot read the window\n");
        return 1;
    }
    std::printf("%06lx\n", XGetPixel(img, 0, 0) & 0xFFFFFF);
    XDestroyImage(img);
    XCloseDisplay(d);
    return 0;
}
