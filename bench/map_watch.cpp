// Times a program from its exec until its first top-level window is mapped on the X server,
// by watching MapNotify on the root window (no window manager: top-levels are its children).
// Usage: map_watch [--runs N] [--warmup N] [--timeout SECONDS] -- program [args...]
// Prints one "warmup" or "run" line per run and then "median_ms <value>" on stdout;
// the program's own output goes to stderr.
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Next event matching pred, or nothing once the deadline has passed.
template <class Pred>
std::optional<XEvent> nextEvent(Display *dpy, Clock::time_point deadline, Pred pred, pid_t child = 0) {
  const int fd = ConnectionNumber(dpy);
  for (;;) {
    while (XPending(dpy) > 0) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (pred(e)) return e;
    }
    if (child > 0 && waitpid(child, nullptr, WNOHANG) == child) {
      std::fprintf(stderr, "map_watch: the program exited before mapping a window\n");
      std::exit(1);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, static_cast<int>(std::min<long long>(left, 50)));
  }
}

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char **argv) {
  int runs = 10, warmup = 1, timeoutS = 30, first = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) { first = i + 1; break; }
    if (i + 1 >= argc) break;
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--warmup") == 0) warmup = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--timeout") == 0) timeoutS = std::atoi(argv[++i]);
    else break;
  }
  if (first < 0 || first >= argc || runs < 1) {
    std::fprintf(stderr, "usage: %s [--runs N] [--warmup N] [--timeout SECONDS] -- program [args...]\n", argv[0]);
    return 2;
  }

  Display *dpy = XOpenDisplay(nullptr);
  if (!dpy) { std::fprintf(stderr, "map_watch: cannot open display\n"); return 1; }
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);

  std::vector<double> times;
  for (int run = 0; run < warmup + runs; ++run) {
    while (XPending(dpy) > 0) { XEvent e; XNextEvent(dpy, &e); }

    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) { std::perror("fork"); return 1; }
    if (pid == 0) {
      dup2(STDERR_FILENO, STDOUT_FILENO);
      execvp(argv[first], argv + first);
      std::perror("exec");
      _exit(127);
    }

    const auto deadline = t0 + std::chrono::seconds(timeoutS);
    auto mapped = nextEvent(dpy, deadline, [&](const XEvent &e) {
      return e.type == MapNotify && e.xmap.event == root;
    }, pid);
    const double ms = msSince(t0);
    if (!mapped) {
      stop(pid);
      std::fprintf(stderr, "map_watch: no window mapped within %d s\n", timeoutS);
      return 1;
    }
    stop(pid);
    // The server has let go of the program once its mapped window is destroyed; nothing stale follows.
    const Window w = mapped->xmap.window;
    nextEvent(dpy, Clock::now() + std::chrono::seconds(5), [&](const XEvent &e) {
      return e.type == DestroyNotify && e.xdestroywindow.window == w;
    });

    if (run < warmup) {
      std::printf("warmup %d %.2f ms\n", run + 1, ms);
      continue;
    }
    times.push_back(ms);
    std::printf("run %d %.2f ms\n", run - warmup + 1, ms);
    std::fflush(stdout);
  }

  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  std::printf("min_ms %.2f\nmax_ms %.2f\nmedian_ms %.2f\n", sorted.front(), sorted.back(), median);
  XCloseDisplay(dpy);
  return 0;
}
