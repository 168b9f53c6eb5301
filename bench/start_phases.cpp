// Where a Qt program's start-up time goes, from exec to its first window mapped: a library that
// bench/map_watch --phases preloads into each program it starts. It stands in front of the calls
// the program and Qt make across libraries (main, QApplication's constructor, dlopen, the X
// connection, the keyboard map, window creation and mapping, every wait for an X reply on the main
// thread) and, when the first window is mapped, appends one line of "phase=ms" fields, from exec,
// to the file START_PHASES_FILE names. The exec moment is START_PHASES_T0_NS, CLOCK_MONOTONIC.
// The wrappers cost some microseconds each, so these runs are kept apart from the timed ones.
#include <dlfcn.h>
#include <pthread.h>
#include <time.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

double sinceExecMs()
{
    static const double t0 = [] {
        const char* e = std::getenv("START_PHASES_T0_NS");
        return e ? std::atof(e) / 1e6 : 0.0;
    }();
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6 - t0;
}

constexpr int kMaxMarks = 128;
struct Mark {
    char name[64];
    double ms;
};
Mark marks[kMaxMarks];
std::atomic<int> markCount{0};
pthread_t mainThread;
std::atomic<bool> mapped{false};
// Waits for X replies on the main thread: how many, and how long in all.
int replyWaits = 0;
double replyWaitMs = 0;

void mark(const char* what, const char* detail = nullptr)
{
    if (mapped) return;
    const int i = markCount++;
    if (i >= kMaxMarks) return;
    std::snprintf(marks[i].name, sizeof marks[i].name, "%s%s%s", what, detail ? ":" : "", detail ? detail : "");
    marks[i].ms = sinceExecMs();
}

void writeMarks()
{
    const char* path = std::getenv("START_PHASES_FILE");
    FILE* f = path ? std::fopen(path, "a") : nullptr;
    if (!f) return;
    for (int i = 0; i < markCount && i < kMaxMarks; ++i) std::fprintf(f, "%s=%.3f ", marks[i].name, marks[i].ms);
    std::fprintf(f, "x_reply_waits=%d x_reply_wait_ms=%.3f\n", replyWaits, replyWaitMs);
    std::fclose(f);
}

template <class F>
F next(const char* symbol)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, symbol));
}

const char* baseName(const char* path)
{
    if (!path) return "self";
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

template <class R, class... A>
R timedReplyWait(R (*real)(A...), A... args)
{
    if (mapped || !pthread_equal(pthread_self(), mainThread)) return real(args...);
    const double start = sinceExecMs();
    R r = real(args...);
    ++replyWaits;
    replyWaitMs += sinceExecMs() - start;
    return r;
}

using Main = int (*)(int, char**, char**);
Main programMain;

int markedMain(int argc, char** argv, char** env)
{
    mark("main");
    return programMain(argc, argv, env);
}

} // namespace

extern "C" {

struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned sequence;
};

int __libc_start_main(Main main, int argc, char** argv, void (*init)(), void (*fini)(), void (*rtldFini)(), void* stack)
{
    mainThread = pthread_self();
    programMain = main;
    using Start = int (*)(Main, int, char**, void (*)(), void (*)(), void (*)(), void*);
    return next<Start>("__libc_start_main")(markedMain, argc, argv, init, fini, rtldFini, stack);
}

void* dlopen(const char* file, int flags)
{
    static const auto real = next<void* (*)(const char*, int)>("dlopen");
    // Before main the C++ runtime asks for the program itself; that is no phase.
    if (!file) return real(file, flags);
    mark("dlopen>", baseName(file));
    void* handle = real(file, flags);
    mark("dlopen<", baseName(file));
    return handle;
}

xcb_connection_t* xcb_connect(const char* display, int* screen)
{
    static const auto real = next<xcb_connection_t* (*)(const char*, int*)>("xcb_connect");
    mark("xcb_connect>");
    xcb_connection_t* c = real(display, screen);
    mark("xcb_connect<");
    return c;
}

void* xcb_wait_for_reply(xcb_connection_t* c, unsigned request, void** error)
{
    static const auto real = next<void* (*)(xcb_connection_t*, unsigned, void**)>("xcb_wait_for_reply");
    return timedReplyWait(real, c, request, error);
}

void* xcb_wait_for_reply64(xcb_connection_t* c, std::uint64_t request, void** error)
{
    static const auto real = next<void* (*)(xcb_connection_t*, std::uint64_t, void**)>("xcb_wait_for_reply64");
    return timedReplyWait(real, c, request, error);
}

void* xcb_request_check(xcb_connection_t* c, xcb_void_cookie_t cookie)
{
    static const auto real = next<void* (*)(xcb_connection_t*, xcb_void_cookie_t)>("xcb_request_check");
    return timedReplyWait(real, c, cookie);
}

xcb_void_cookie_t xcb_create_window(xcb_connection_t* c, std::uint8_t depth, std::uint32_t window, std::uint32_t parent,
                                    std::int16_t x, std::int16_t y, std::uint16_t width, std::uint16_t height,
                                    std::uint16_t border, std::uint16_t windowClass, std::uint32_t visual,
                                    std::uint32_t mask, const void* values)
{
    using Create = xcb_void_cookie_t (*)(xcb_connection_t*, std::uint8_t, std::uint32_t, std::uint32_t, std::int16_t,
                                         std::int16_t, std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                                         std::uint32_t, std::uint32_t, const void*);
    static const auto real = next<Create>("xcb_create_window");
    char size[32];
    std::snprintf(size, sizeof size, "%ux%u", unsigned(width), unsigned(height));
    mark("create_window", size);
    return real(c, depth, window, parent, x, y, width, height, border, windowClass, visual, mask, values);
}

xcb_void_cookie_t xcb_map_window(xcb_connection_t* c, std::uint32_t window)
{
    static const auto real = next<xcb_void_cookie_t (*)(xcb_connection_t*, std::uint32_t)>("xcb_map_window");
    if (!mapped) {
        mark("map");
        writeMarks();
        mapped = true;
    }
    return real(c, window);
}

// Qt's platform plugin loads xkbcommon-x11 privately (RTLD_LOCAL): found through the loaded library.
void* xkb_x11_keymap_new_from_device(void* context, xcb_connection_t* c, std::int32_t device, int flags)
{
    static const auto real = reinterpret_cast<void* (*)(void*, xcb_connection_t*, std::int32_t, int)>(
        dlsym(dlopen("libxkbcommon-x11.so.0", RTLD_NOW | RTLD_NOLOAD), "xkb_x11_keymap_new_from_device"));
    mark("xkb_keymap>");
    void* keymap = real(context, c, device, flags);
    mark("xkb_keymap<");
    return keymap;
}

// QApplication::QApplication(int&, char**, int), as the program calls it.
void _ZN12QApplicationC1ERiPPci(void* self, int& argc, char** argv, int flags)
{
    static const auto real = next<void (*)(void*, int&, char**, int)>("_ZN12QApplicationC1ERiPPci");
    mark("QApplication>");
    real(self, argc, argv, flags);
    mark("QApplication<");
}

} // extern "C"
