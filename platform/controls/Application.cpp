#include "platform/controls/Application.h"

#include "platform/controls/Accessibility.h"
#include "platform/drawing/ClassicLook.h"
#include "platform/controls/Form.h"
#include "platform/controls/Guard.h"
#include "platform/controls/KeyRepeat.h"
#include "platform/audio/Sound.h"
#include "platform/controls/Timer.h"
#include "platform/services/ExitDeadline.h"
#include "platform/services/ProcessLimits.h"

#include "platform/drawing/Font.h"

#include <QApplication>
#include <QLatin1String>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace platform {

TApplication* Application = nullptr;

namespace {
// glibc's own starting limit, held fixed.
constexpr int kOwnPagesFrom = 128 * 1024;
std::function<void(const std::string&, const std::string&)> errorHook;

// Qt's warnings speak to developers ("XDG_RUNTIME_DIR not set", no accessibility
// bus): the user's terminal gets only what stops the program. Setting
// QT_LOGGING_RULES, as someone looking for them does, brings them all back.
QtMessageHandler toolkitHandler = nullptr;
bool quiet = false;

// While the toolkit starts, a window system it cannot reach ends the program with one line of ours
// and status 1 rather than Qt's abort, which blames the installation. What the failed attempts
// printed on the way is held back, and printed only if the start succeeds after all.
struct ToolkitStart {
    bool running = false;
    std::string program;
    std::vector<std::string> held;
};
ToolkitStart toolkitStart;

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
        const std::string line = noDisplayMessage(toolkitStart.program, std::getenv("QT_QPA_PLATFORM"),
                                                  std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        std::_Exit(1);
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

bool isDisplayPlatform(std::string_view name)
{
    return name == "xcb" || name.substr(0, 7) == "wayland";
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

std::string preferredPlatform(const char* qtPlatform, const char* xDisplay, const char* waylandDisplay,
                              const char* sessionType)
{
    const auto set = [](const char* v) { return v && *v; };
    if (set(qtPlatform) || !set(xDisplay)) return {};
    if (!set(waylandDisplay) && !(sessionType && std::string_view(sessionType) == "wayland")) return {};
    // Wayland itself stays the fallback should the X server be gone.
    return "xcb;wayland";
}

std::string noDisplayMessage(const std::string& program, const char* qtPlatform, const char* xDisplay,
                             const char* waylandDisplay)
{
    const auto set = [](const char* v) { return v && *v; };
    const std::string name = program.empty() ? "talvero" : program;
    // The platforms Qt tried: those named, else X and Wayland as the session offers them.
    bool x = !set(qtPlatform), wayland = !set(qtPlatform);
    std::string named;
    if (set(qtPlatform)) {
        const std::string_view list = qtPlatform;
        for (std::size_t at = 0; at <= list.size();) {
            const std::size_t end = std::min(list.find(';', at), list.size());
            const std::string_view entry = list.substr(at, end - at);
            const std::string_view plugin = entry.substr(0, entry.find(':'));
            if (plugin == "xcb") x = true;
            else if (isDisplayPlatform(plugin)) wayland = true;
            else if (named.empty()) named = plugin;
            at = end + 1;
        }
    }
    if (!x && !wayland) return name + ": cannot start the window system \"" + named + "\" named by QT_QPA_PLATFORM";
    std::vector<std::string> displays;
    if (x && set(xDisplay)) displays.emplace_back(xDisplay);
    if (wayland && set(waylandDisplay)) displays.emplace_back(waylandDisplay);
    std::string which = " (DISPLAY is not set)";
    if (!displays.empty()) which = " " + displays.front();
    if (displays.size() > 1) which += " or " + displays.back();
    return name + ": cannot open the display" + which + "; start it from a desktop session";
}

TApplication::TApplication(int& argc, char** argv)
{
    // One heap for every thread, set before any thread starts: the synthesizer, loaded and freed
    // on the audio thread, is some 41,000 small blocks, and only the main heap gives all of their
    // pages back to the system once they are freed. Our threads allocate little while they run.
    mallopt(M_ARENA_MAX, 1);
    // Blocks from this size up (device faces, decoded effects, the sound font's samples) get pages
    // of their own, given back the moment they are freed. Left to itself glibc raises the limit to
    // the largest block freed so far, and the next face or effect then lands in the heap, where the
    // hole it leaves when freed stays resident.
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    // Too few files, threads or too little address space would leave the toolkit hanging on the
    // splash or aborting: one line of ours instead, and status 1. Its threads come after the heap's
    // settings, as any thread.
    if (const std::string problem = prepareProcessLimits(baseName(argc > 0 ? argv[0] : nullptr)); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::exit(1);
    }
    watchToolkitMessages();
    if (!QCoreApplication::instance()) {
        const std::string platform = preferredPlatform(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                                       std::getenv("WAYLAND_DISPLAY"), std::getenv("XDG_SESSION_TYPE"));
        if (!platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        toolkitStart.running = true;
        toolkitStart.program = baseName(argc > 0 ? argv[0] : nullptr);
        ownedToolkit_ = std::make_unique<QApplication>(argc, argv);
        toolkitStart.running = false;
        for (const std::string& text : toolkitStart.held) std::fprintf(stderr, "%s\n", text.c_str());
        toolkitStart.held.clear();
        // The programs we start choose their own platform.
        if (!platform.empty()) unsetenv("QT_QPA_PLATFORM");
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

int TApplication::Run(std::function<void()> whenShown)
{
    if (terminated_ || !mainForm_) return 0;
    watchTerminateSignals(mainForm_);
    ShowMainForm(std::move(whenShown));
    // Once the loop has sent the window to the screen.
    QTimer::singleShot(0, [] { openAudioOutput(); });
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
    const std::string text = errorReportText(e.what());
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
