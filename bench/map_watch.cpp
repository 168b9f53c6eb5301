// Times a program from its exec until its first top-level window is mapped on the X server,
// by watching MapNotify on the root window (no window manager: top-levels are its children),
// and optionally until its first sound reaches a PulseAudio source (a null sink's monitor).
// Usage: map_watch [--runs N] [--warmup N] [--timeout SECONDS] [--sound SOURCE] [--no-map]
//                  [--phases LIBRARY] -- program [args...] [--vs other-program [args...]] ...
// With --vs the programs run in turn, A B A B ..., so that all see the same machine; only the
// first (A) is listened to. More than one --vs adds programs C, D ... to each round (a build
// before and after a change, say, beside the same reference).
// Prints one "warmup" or "run" line per run and program ("-" for what did not happen), then for
// each program and measure "median_ms", "min_ms" and "max_ms" lines, and with --vs the median of
// the pairwise ratios of the map times to the last program's, the reference: "ratio_map" for
// A/B when there are two, else "ratio_map A", "ratio_map B" ...; the programs' output goes to stderr.
// --phases preloads bench/start_phases.cpp's library into every program and prints, for each
// program, the median moment of each phase it marked ("A phase QApplication< median_ms 33.1"),
// in the order of those medians, then the median count and total time of the main thread's waits
// for X replies until the map ("A x_reply_waits median 328"). The preload costs a little: time
// ratios in runs without it.
#include <X11/Xlib.h>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Louder than this is a sound; the null sink's silence is exact zeros.
constexpr int kLoud = 64;
constexpr int kRate = 44100;
constexpr int kChannels = 2;
// The recorder's fragment: 2 ms, so a sound is seen at most about that late.
constexpr int kFragmentFrames = kRate / 500;
// Between runs the source must have been silent this long: the last program's tail has drained.
constexpr auto kQuietBetweenRuns = std::chrono::milliseconds(300);
// A program not heard this long after its exec has no sound to give ("-").
constexpr auto kSoundWait = std::chrono::seconds(3);

// Records a source continuously and notes when its samples were last loud.
class SoundWatch {
public:
  bool open(const char *source) {
    const pa_sample_spec format{PA_SAMPLE_S16LE, kRate, kChannels};
    pa_buffer_attr attr{};
    attr.maxlength = std::uint32_t(-1);
    attr.fragsize = kFragmentFrames * kChannels * 2;
    int error = 0;
    pa_ = pa_simple_new(nullptr, "map_watch", PA_STREAM_RECORD, source, "first sound", &format, nullptr, &attr, &error);
    if (!pa_) {
      std::fprintf(stderr, "map_watch: cannot record %s: %s\n", source, pa_strerror(error));
      return false;
    }
    reader_ = std::thread([this] { read(); });
    return true;
  }
  ~SoundWatch() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (pa_) pa_simple_free(pa_);
  }
  // The first loud sample at or after `since`.
  std::optional<Clock::time_point> firstLoudSince(Clock::time_point since) {
    std::lock_guard lock(mutex_);
    for (const auto t : loud_)
      if (t >= since) return t;
    return std::nullopt;
  }
  std::optional<Clock::time_point> lastLoud() {
    std::lock_guard lock(mutex_);
    if (loud_.empty()) return std::nullopt;
    return loud_.back();
  }

private:
  void read() {
    std::array<std::int16_t, kFragmentFrames * kChannels> buf;
    while (!stop_) {
      int error = 0;
      if (pa_simple_read(pa_, buf.data(), sizeof buf, &error) < 0) return;
      const auto arrived = Clock::now();
      // The fragment's last frame is about now; its first loud one that many frames earlier.
      for (std::size_t i = 0; i < buf.size(); ++i) {
        if (std::abs(int(buf[i])) <= kLoud) continue;
        const auto framesAfter = long(buf.size() - i) / kChannels;
        const auto t = arrived - std::chrono::microseconds(framesAfter * 1000000L / kRate);
        std::lock_guard lock(mutex_);
        loud_.push_back(t);
        break;
      }
    }
  }
  pa_simple *pa_ = nullptr;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<Clock::time_point> loud_;  // one entry per fragment that held a loud sample
};

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

struct Run {
  std::optional<double> map, sound;
  std::vector<std::pair<std::string, double>> phases;  // in the order the program marked them
};

struct Options {
  int runs = 10, warmup = 1, timeoutS = 30;
  const char *sound = nullptr;
  bool map = true;
  const char *phases = nullptr;      // the phase library
  std::string phasesFile;            // where the preloaded library writes a run's line
};

// The line start_phases.cpp wrote for the last run, "name=ms" fields, each name's first mark.
std::vector<std::pair<std::string, double>> readPhases(const std::string &file) {
  std::ifstream in(file);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  std::ofstream(file, std::ios::trunc);
  std::vector<std::pair<std::string, double>> phases;
  std::istringstream fields(last);
  std::string field;
  while (fields >> field) {
    const auto eq = field.rfind('=');
    if (eq == std::string::npos) continue;
    const std::string name = field.substr(0, eq);
    if (std::none_of(phases.begin(), phases.end(), [&](const auto &p) { return p.first == name; }))
      phases.emplace_back(name, std::atof(field.c_str() + eq + 1));
  }
  return phases;
}

// One run of the program: until it has mapped its window and, when asked, sounded.
Run runOnce(Display *dpy, char **argv, const Options &opt, SoundWatch *watch) {
  const Window root = DefaultRootWindow(dpy);
  while (XPending(dpy) > 0) { XEvent e; XNextEvent(dpy, &e); }
  if (watch) {
    // The last run's sound has drained.
    for (;;) {
      const auto last = watch->lastLoud();
      if (!last || Clock::now() - *last >= kQuietBetweenRuns) break;
      usleep(20000);
    }
  }

  const auto t0 = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) { std::perror("fork"); std::exit(1); }
  if (pid == 0) {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    if (opt.phases) {
      setenv("LD_PRELOAD", opt.phases, 1);
      setenv("START_PHASES_FILE", opt.phasesFile.c_str(), 1);
      setenv("START_PHASES_T0_NS",
             std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(t0.time_since_epoch()).count()).c_str(),
             1);
    }
    execvp(argv[0], argv);
    std::perror("exec");
    _exit(127);
  }

  Run run;
  std::optional<Window> mapped;
  bool exited = false;
  const auto deadline = t0 + std::chrono::seconds(opt.timeoutS);
  const auto done = [&] {
    return (!opt.map || mapped) && (!watch || run.sound || Clock::now() - t0 >= kSoundWait);
  };
  while (!done() && !exited && Clock::now() < deadline) {
    while (XPending(dpy) > 0) {
      XEvent e;
      XNextEvent(dpy, &e);
      if (!mapped && e.type == MapNotify && e.xmap.event == root) {
        run.map = msBetween(t0, Clock::now());
        mapped = e.xmap.window;
      }
    }
    if (watch && !run.sound)
      if (const auto t = watch->firstLoudSince(t0)) run.sound = msBetween(t0, *t);
    if (waitpid(pid, nullptr, WNOHANG) == pid) exited = true;
    pollfd p{ConnectionNumber(dpy), POLLIN, 0};
    poll(&p, 1, 1);
  }
  if (!exited) stop(pid);
  if (opt.phases) run.phases = readPhases(opt.phasesFile);
  if (mapped) {
    // The server has let go of the program once its mapped window is destroyed; nothing stale follows.
    const auto until = Clock::now() + std::chrono::seconds(5);
    bool destroyed = false;
    while (!destroyed && Clock::now() < until) {
      while (!destroyed && XPending(dpy) > 0) {
        XEvent e;
        XNextEvent(dpy, &e);
        destroyed = e.type == DestroyNotify && e.xdestroywindow.window == *mapped;
      }
      pollfd p{ConnectionNumber(dpy), POLLIN, 0};
      if (!destroyed) poll(&p, 1, 50);
    }
  }
  return run;
}

std::string shown(const std::optional<double> &v) {
  if (!v) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", *v);
  return buf;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void printStats(const char *label, const char *what, const std::vector<double> &v) {
  if (v.empty()) return;
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  std::printf("%s %s median_ms %.2f\n%s %s min_ms %.2f\n%s %s max_ms %.2f\n", label, what, median(v), label, what, *lo,
              label, what, *hi);
}

}  // namespace

int main(int argc, char **argv) {
  Options opt;
  int first = -1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) { first = i + 1; break; }
    if (std::strcmp(argv[i], "--no-map") == 0) { opt.map = false; continue; }
    if (i + 1 >= argc) break;
    if (std::strcmp(argv[i], "--runs") == 0) opt.runs = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--warmup") == 0) opt.warmup = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--timeout") == 0) opt.timeoutS = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--sound") == 0) opt.sound = argv[++i];
    else if (std::strcmp(argv[i], "--phases") == 0) opt.phases = argv[++i];
    else break;
  }
  if (first < 0 || first >= argc || opt.runs < 1 || (!opt.map && !opt.sound)) {
    std::fprintf(stderr,
                 "usage: %s [--runs N] [--warmup N] [--timeout SECONDS] [--sound SOURCE] [--no-map] [--phases LIBRARY] -- program "
                 "[args...] [--vs other-program [args...]] ...\n",
                 argv[0]);
    return 2;
  }
  // The programs' argument lists, each ended by a null.
  std::vector<std::vector<char *>> programs(1);
  for (int i = first; i < argc; ++i) {
    if (std::strcmp(argv[i], "--vs") == 0 && i + 1 < argc) {
      programs.back().push_back(nullptr);
      programs.emplace_back();
      continue;
    }
    programs.back().push_back(argv[i]);
  }
  programs.back().push_back(nullptr);

  if (opt.phases) {
    if (access(opt.phases, R_OK) != 0 || opt.phases[0] != '/') {
      std::fprintf(stderr, "map_watch: --phases wants the library's absolute path\n");
      return 2;
    }
    char name[] = "/tmp/map_watch_phases.XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) { std::perror("mkstemp"); return 1; }
    close(fd);
    opt.phasesFile = name;
  }

  Display *dpy = XOpenDisplay(nullptr);
  if (!dpy) { std::fprintf(stderr, "map_watch: cannot open display\n"); return 1; }
  XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
  XSync(dpy, False);
  std::unique_ptr<SoundWatch> watch;
  if (opt.sound) {
    watch = std::make_unique<SoundWatch>();
    if (!watch->open(opt.sound)) return 1;
  }

  const char *labels[] = {"A", "B", "C", "D", "E", "F"};
  if (programs.size() > std::size(labels)) {
    std::fprintf(stderr, "map_watch: at most %zu programs\n", std::size(labels));
    return 2;
  }
  std::vector<std::vector<Run>> runs(programs.size());
  for (int round = 0; round < opt.warmup + opt.runs; ++round) {
    for (size_t p = 0; p < programs.size(); ++p) {
      const Run r = runOnce(dpy, programs[p].data(), opt, p == 0 ? watch.get() : nullptr);
      if (opt.map && !r.map) {
        std::fprintf(stderr, "map_watch: %s mapped no window\n", programs[p][0]);
        return 1;
      }
      const bool warm = round < opt.warmup;
      std::printf("%s %s %d map %s sound %s\n", warm ? "warmup" : "run", labels[p],
                  warm ? round + 1 : round - opt.warmup + 1, shown(r.map).c_str(), shown(r.sound).c_str());
      std::fflush(stdout);
      if (!warm) runs[p].push_back(r);
    }
  }

  for (size_t p = 0; p < programs.size(); ++p) {
    std::vector<double> maps, sounds, leads;
    for (const Run &r : runs[p]) {
      if (r.map) maps.push_back(*r.map);
      if (r.sound) sounds.push_back(*r.sound);
      if (r.map && r.sound) leads.push_back(*r.map - *r.sound);
    }
    printStats(labels[p], "map", maps);
    printStats(labels[p], "sound", sounds);
    // How long before its window the program was heard (negative: after).
    printStats(labels[p], "sound_before_map", leads);
    if (!opt.phases) continue;
    std::map<std::string, std::vector<double>> byName;
    for (const Run &r : runs[p])
      for (const auto &[name, ms] : r.phases) byName[name].push_back(ms);
    // The totals of the waits for X replies are no moments: after the phases.
    std::vector<std::pair<double, std::string>> order, totals;
    for (const auto &[name, values] : byName)
      (name.starts_with("x_reply") ? totals : order).emplace_back(median(values), name);
    std::sort(order.begin(), order.end());
    for (const auto &[ms, name] : order)
      std::printf("%s phase %s median_ms %.2f runs %zu\n", labels[p], name.c_str(), ms, byName[name].size());
    for (const auto &[value, name] : totals) std::printf("%s %s median %.2f\n", labels[p], name.c_str(), value);
  }
  if (opt.phases) unlink(opt.phasesFile.c_str());
  if (programs.size() >= 2 && opt.map) {
    const size_t reference = programs.size() - 1;
    for (size_t p = 0; p < reference; ++p) {
      std::vector<double> ratios;
      for (std::size_t i = 0; i < std::size_t(opt.runs); ++i) ratios.push_back(*runs[p][i].map / *runs[reference][i].map);
      if (reference == 1) std::printf("ratio_map %.3f\n", median(ratios));
      else std::printf("ratio_map %s %.3f\n", labels[p], median(ratios));
    }
  }
  XCloseDisplay(dpy);
  return 0;
}
