#include "platform/controls/Application.h"

#include "platform/controls/Accessibility.h"
#include "platform/drawing/ClassicLook.h"
#include "platform/controls/Form.h"
#include "platform/controls/Guard.h"
#include "platform/controls/Timer.h"
#include "platform/controls/WindowSystem.h"
#include "platform/services/Launcher.h"
#include "platform/controls/Translation.h"
#include "platform/core/Exceptions.h"
#include "platform/controls/KeyRepeat.h"
#include "platform/services/ExitDeadline.h"
#include "platform/services/ProcessLimits.h"

#include "platform/drawing/Font.h"

#include <QApplication>
#include <QLatin1String>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

TApplication* Application = nullptr;

namespace {
std::function<void(const std::string&, const std::string&)> errorHook;

// Qt's warnings speak to developers ("XDG_RUNTIME_DIR not set", no accessibility
// bus): the user's terminal gets only what stops the program. Setting
// QT_LOGGING_RULES, as someone looking for them does, brings them all back.
QtMessageHandler toolkitHandler = nullptr;
bool quiet = false;

// While the toolkit starts, a window system it cannot reach ends the program with one line of ours
// and status 1 rather than Qt's abort, which blames the installation. What Qt printed on the way is
// held back: dropped when a platform of the list failed before another started, printed else.
struct ToolkitStart {
    bool running = false;
    std::string program;
    std::string platforms;  // as the user or the session named them; empty: Qt's own choice
    std::vector<std::string> held;
};
ToolkitStart toolkitStart;

[[noreturn]] void endWithoutDisplay()
{
    const std::string& named = toolkitStart.platforms;
    const std::string line = noDisplayMessage(toolkitStart.program, named.empty() ? nullptr : named.c_str(),
                                              std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

// QT_QPA_PLATFORM as the toolkit is to see it: the session's choice, and without the platforms whose
// display is not there. The user's own value comes back once the toolkit is up, for the programs we
// start, which choose their own platform.
class ToolkitPlatform {
public:
    ToolkitPlatform()
    {
        if (const char* asked = std::getenv("QT_QPA_PLATFORM")) asked_ = asked;
        std::string list = preferredPlatform(asked_ ? asked_->c_str() : nullptr, std::getenv("DISPLAY"),
                                             std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"));
        if (list.empty() && asked_) list = *asked_;
        toolkitStart.platforms = list;
        if (list.empty()) return;
        given_ = platformsWorthTrying(list, std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_RUNTIME_DIR"),
                                      std::getenv("WAYLAND_SOCKET"));
        if (given_.empty()) endWithoutDisplay();
        if (asked_ && given_ == *asked_) return;
        setenv("QT_QPA_PLATFORM", given_.c_str(), 1);
        changed_ = true;
    }
    // The platform the toolkit was given first: another that started means that one failed.
    std::string first() const { return firstPlatform(given_); }
    void restore() const
    {
        if (!changed_) return;
        if (asked_) setenv("QT_QPA_PLATFORM", asked_->c_str(), 1);
        else unsetenv("QT_QPA_PLATFORM");
    }

private:
    std::optional<std::string> asked_;
    std::string given_;
    bool changed_ = false;
};

void printToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (toolkitHandler)
        toolkitHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (toolkitStart.running && type == QtFatalMsg && text.contains(QLatin1String("Qt platform plugin"))) {
        if (!quiet) printToolkitMessage(type, context, text);
        endWithoutDisplay();
    }
    if (quiet && type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (quiet && toolkitStart.running && type == QtCriticalMsg) {
        toolkitStart.held.push_back(text.toStdString());
        return;
    }
    printToolkitMessage(type, context, text);
}

void watchToolkitMessages()
{
    quiet = !qEnvironmentVariableIsSet("QT_LOGGING_RULES");
    toolkitHandler = qInstallMessageHandler(onToolkitMessage);
}

std::string baseName(const char* path)
{
    const std::string_view p = path ? path : "";
    const auto slash = p.find_last_of('/');
    return std::string(slash == std::string_view::npos ? p : p.substr(slash + 1));
}

// A QT_SCALE_FACTOR that is not a positive number would give windows of one pixel, or of tens of
// thousands: it is ignored, with one line, and the programs we start do not get it either.
void ignoreUnusableScaleFactor(const std::string& program)
{
    const char* text = std::getenv("QT_SCALE_FACTOR");
    if (!text || !*text || scaleFactorFrom(text)) return;
    std::fprintf(stderr, "%s: QT_SCALE_FACTOR=%s is not a positive number; it is ignored\n", program.c_str(), text);
    unsetenv("QT_SCALE_FACTOR");
}
} // namespace

void setErrorReportHook(std::function<void(const std::string&, const std::string&)> hook)
{
    errorHook = std::move(hook);
}

std::string errorReportText(const std::string& message)
{
    if (!message.empty() && message.back() != '.') return message + ".";
    return message;
}

void runGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        if (Application) Application->ShowException(e);
        else std::fprintf(stderr, "%s\n", errorReportText(e.what()).c_str());
    }
}

TApplication::TApplication(int& argc, char** argv)
{
    // Too few files, threads or too little address space would leave the toolkit hanging on the
    // splash or aborting: one line of ours instead, and status 1. Its threads come after the heap's
    // settings, as any thread.
    if (const std::string problem = prepareProcessLimits(baseName(argc > 0 ? argv[0] : nullptr)); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::exit(1);
    }
    watchToolkitMessages();
    if (!QCoreApplication::instance()) {
        toolkitStart.program = baseName(argc > 0 ? argv[0] : nullptr);
        arguments_.assign(argv, argv + argc);
        ignoreUnusableScaleFactor(toolkitStart.program);
        const ToolkitPlatform platform;
        toolkitStart.running = true;
        ownedToolkit_ = std::make_unique<QApplication>(argc, argv);
        toolkitStart.running = false;
        const std::string first = platform.first();
        if (!first.empty() && QGuiApplication::platformName().toStdString() != first) toolkitStart.held.clear();
        for (const std::string& text : toolkitStart.held) std::fprintf(stderr, "%s\n", text.c_str());
        toolkitStart.held.clear();
        platform.restore();
    }
    // Until the main window is on the screen.
    holdAccessibleNames();
    init();
}

TApplication::TApplication()
{
    init();
    installLaterProgramFonts();
}

void TApplication::init()
{
    title_ = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    if (title_.empty()) title_ = "talvero";
    QGuiApplication::setQuitOnLastWindowClosed(false);
#ifdef TALVERO_APP_ID
    // Lets the desktop match our windows with the menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALVERO_APP_ID));
#endif
    installProgramFonts();
    installScaledFonts();
    installClassicLook();
    QApplication::setFont(toQFont(TFont{}));
    installAccessibility();
    watchKeyRepeats();
    Application = this;
}

TApplication::~TApplication()
{
    // The windows go while the toolkit still runs, last first, as they were made.
    while (!forms_.empty()) {
        OwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        owned.form.reset();
        owned.forget();
    }
    mainForm_ = nullptr;
    if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {}

namespace {

// What the user asked for, carried over a start again of ours, which gets a closer look at the screen.
constexpr const char* kAskedScale = "TALVERO_ASKED_SCALE_FACTOR";

} // namespace

void TApplication::FitScreen(WindowSize largest)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!ownedToolkit_ || !screen || arguments_.empty()) return;
    const auto variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> carried = variable(kAskedScale);
    const std::optional<std::string> current = variable("QT_SCALE_FACTOR");
    const std::string asked = carried ? *carried : current.value_or("");
    if (carried) unsetenv(kAskedScale);
    const double currentScale = scaleFactorFrom(current ? current->c_str() : nullptr).value_or(1.0);
    const QSize room = screen->availableGeometry().size();
    const double fit = fittingScale(scaleFactorFrom(asked.c_str()).value_or(1.0), currentScale,
                                    screen->devicePixelRatio(), {room.width(), room.height()}, largest);
    const std::string program = baseName(arguments_.front().c_str());
    // A start again of ours runs at a scale known to fit: it only climbs, to a step that surely fits too.
    if (carried ? fit > currentScale : fit < currentScale) {
        char value[32];
        std::snprintf(value, sizeof value, "%g", fit);
        setenv("QT_SCALE_FACTOR", value, 1);
        setenv(kAskedScale, asked.c_str(), 1);
        restartProgram(arguments_);
        std::fprintf(stderr, "%s: cannot start again at a scale that fits the screen (%s)\n", program.c_str(),
                     std::strerror(errno));
        unsetenv(kAskedScale);
        if (current) setenv("QT_SCALE_FACTOR", current->c_str(), 1);
        else unsetenv("QT_SCALE_FACTOR");
        return;
    }
    if (!carried) return;
    if (asked.empty())
        std::fprintf(stderr, "%s: the windows would not fit the screen; using QT_SCALE_FACTOR=%s\n", program.c_str(),
                     current.value_or("1").c_str());
    else
        std::fprintf(stderr, "%s: the windows would not fit the screen at QT_SCALE_FACTOR=%s; using %s\n",
                     program.c_str(), asked.c_str(), current.value_or("1").c_str());
}

void TApplication::adoptForm(std::unique_ptr<TForm> form, std::function<void()> forget)
{
    if (!mainForm_) mainForm_ = form.get();
    forms_.push_back({std::move(form), std::move(forget)});
}

namespace {

int signalPipe[2] = {-1, -1};

// What the loop returns once the main window has closed: a program ended by a signal ends so too.
constexpr int kClosedStatus = 0;

// A request to end the whole program (the session ending, kill, Ctrl+C) closes the main window;
// the end's grace starts as the signal arrives, should the GUI thread be stuck where no loop runs.
void watchTerminateSignals(TForm* mainForm)
{
    if (signalPipe[0] >= 0 || pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [mainForm] {
        char bytes[16];
        while (read(signalPipe[0], bytes, sizeof bytes) > 0) {}
        runGuarded([mainForm] { mainForm->Close(); });
    });
    endOnTerminationSignals(signalPipe[1], kShutdownGrace, kClosedStatus);
}

} // namespace

void TApplication::ShowMainForm(std::function<void()> whenShown)
{
    // Its controls come out just after the window itself has gone to the screen: each control shown
    // tells the screen reader, and the first word of all starts Qt's accessibility bridge (see
    // holdAccessibleNames). Nothing is painted before the loop runs, so the first picture is the same.
    QList<QWidget*> controls;
    for (QObject* o : mainForm_->widget()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden()) controls.append(w);
    for (QWidget* w : controls) w->hide();
    mainForm_->Show();
    for (QWidget* w : controls) w->show();
    releaseAccessibleNames();
    if (!whenShown) {
        installLaterProgramFonts();
        return;
    }
    auto once = [this, step = std::make_shared<std::function<void()>>(std::move(whenShown))] {
        firstPaintWait_->setEnabled(false);
        if (!*step) return;
        installLaterProgramFonts();
        runGuarded(std::exchange(*step, nullptr));
    };
    // A timer of the program's own, so that it falls due before any later one, the splash's included.
    firstPaintWait_ = std::make_unique<TTimer>("FirstPaintWait", kFirstPaintWaitMs);
    firstPaintWait_->OnTimer = [once](TObject*) { once(); };
    mainForm_->afterFirstPaint(once);
}

int TApplication::Run(std::function<void()> whenShown, std::function<void()> whenRunning)
{
    if (terminated_ || !mainForm_) return 0;
    watchTerminateSignals(mainForm_);
    ShowMainForm(std::move(whenShown));
    if (whenRunning) QTimer::singleShot(0, [step = std::move(whenRunning)] { runGuarded(step); });
    return QApplication::exec();
}

void TApplication::Terminate()
{
    terminated_ = true;
    QCoreApplication::exit(0);
}

namespace {

// A key that was down before the box came up and stays down (held, or left pressed by a tool that
// sent its release nowhere) repeats into each box that comes up, and Qt's box takes a repeated Enter
// as a press: every later box would close before it was seen. The box takes only presses that start
// while it is up.
class FreshKeysOnly final : public QObject {
public:
    explicit FreshKeysOnly(QWidget& box) : box_(box) { QCoreApplication::instance()->installEventFilter(this); }
    ~FreshKeysOnly() override { QCoreApplication::instance()->removeEventFilter(this); }
    FreshKeysOnly(const FreshKeysOnly&) = delete;
    FreshKeysOnly& operator=(const FreshKeysOnly&) = delete;

protected:
    bool eventFilter(QObject* target, QEvent* e) override
    {
        // Key events come to the box's window first, and from there to its button.
        return e->type() == QEvent::KeyPress && target == static_cast<QObject*>(box_.windowHandle()) &&
               isKeyRepeat(*static_cast<QKeyEvent*>(e));
    }

private:
    QWidget& box_;
};

} // namespace

void TApplication::ShowException(const std::exception& e)
{
    const auto* ours = dynamic_cast<const Exception*>(&e);
    const std::string text = errorReportText(ours && ours->pattern()
                                                 ? fillIn(translate("Errors", ours->pattern()),
                                                          {ours->values().begin(), ours->values().end()})
                                                 : std::string(e.what()));
    if (errorHook) {
        errorHook(title_, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_), QString::fromStdString(text),
                    QMessageBox::Ok);
    const FreshKeysOnly freshKeys(box);
    box.exec();
}

} // namespace platform
