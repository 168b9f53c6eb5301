// The yardstick for the system measurements: a bare Qt Widgets program showing one
// frameless window of the splash's size and running its event loop, nothing else.
// --tick-ms N adds a repeating timer that does nothing, a loop that wakes as often as ours.
// --label puts one line of text in it: the toolkit's text stack (font configuration, FreeType,
// HarfBuzz) at work, as in any window that shows words.
// --mixer also opens SDL2_mixer's output once the window is up, in the format and buffer of the
// program's effects: the floor of a Qt program that plays effects through it. The library is
// loaded at run time, so that the window alone maps no more than Qt's own libraries.
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "catalogue/Version.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// SDL's own values, as SDL.h and SDL_audio.h give them.
constexpr std::uint32_t kSdlInitAudio = 0x10;
constexpr std::uint16_t kAudioS16Sys = 0x8010;
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 512;

bool openMixer()
{
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (!mixer) return false;
    // SDL would take SIGTERM, by which the measurements end the program, for itself.
    if (auto hint = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(mixer, "SDL_SetHint")))
        hint("SDL_NO_SIGNAL_HANDLERS", "1");
    auto init = reinterpret_cast<int (*)(std::uint32_t)>(dlsym(mixer, "SDL_InitSubSystem"));
    auto open = reinterpret_cast<int (*)(int, std::uint16_t, int, int, const char*, int)>(
        dlsym(mixer, "Mix_OpenAudioDevice"));
    return init && open && init(kSdlInitAudio) == 0 &&
           open(kRate, kAudioS16Sys, kChannels, kBufferFrames, nullptr, 0) == 0;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);

  int tickMs = 0;
  bool mixer = false;
  bool label = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tick-ms") == 0 && i + 1 < argc) {
      tickMs = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--mixer") == 0) {
      mixer = true;
    } else if (std::strcmp(argv[i], "--label") == 0) {
      label = true;
    } else {
      std::fprintf(stderr, "usage: %s [--tick-ms N] [--label] [--mixer]\n", argv[0]);
      return 2;
    }
  }

  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("bare_window"));
  window.setFixedSize(257, 173);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  window.move(screen.center() - window.rect().center());
  std::optional<QLabel> text;
  if (label) text.emplace(QStringLiteral("Talvero Vers\u00E3o " TALVERO_VERSION), &window);
  window.show();

  QTimer tick;
  if (tickMs > 0) {
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(tickMs);
  }
  if (mixer) {
    QTimer::singleShot(0, [] {
      if (!openMixer()) std::fprintf(stderr, "bare_window: SDL2_mixer's output did not open\n");
    });
  }
  return app.exec();
}
