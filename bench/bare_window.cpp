// The yardstick for the system measurements: a bare Qt Widgets program showing one
// frameless window of the splash's size and running its event loop, nothing else.
// --tick-ms N adds a repeating timer that does nothing, a loop that wakes as often as ours.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv) {
  QApplication app(argc, argv);

  int tickMs = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--tick-ms") == 0 && i + 1 < argc) {
      tickMs = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--tick-ms N]\n", argv[0]);
      return 2;
    }
  }

  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setWindowTitle(QStringLiteral("bare_window"));
  window.setFixedSize(257, 173);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  window.move(screen.center() - window.rect().center());
  window.show();

  QTimer tick;
  if (tickMs > 0) {
    QObject::connect(&tick, &QTimer::timeout, [] {});
    tick.start(tickMs);
  }
  return app.exec();
}
