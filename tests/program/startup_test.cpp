// The start-up's steps as the program takes them: the splash first, shown at once, and the hidden
// windows built once it has been painted, in their order and long before the splash's timer.
#include "app/Project1.h"
#include "app/Unit1.h"
#include "catalogue/Version.h"
#include "platform/controls/Accessibility.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "platform/controls/Form.h"
#include "sound/Unit7.h"
#include "support/ProgramFixture.h"
#include "viewer/Unit2.h"

#include <QAccessible>
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct Created {
    std::string name;
    double atMs;
    bool splashShowing;
    bool splashTimerRunning;
};

const std::vector<std::string> kCreateOrder = {"Form1", "Form2", "Form3", "Form4", "Form6", "Form7"};

class StartUpSteps : public ProgramTest {
protected:
    void createWindows() override
    {
        setFormCreatedObserver([this](TForm& f) {
            created.push_back({f.Name, clock.nowMs(), Form1 && Form1->Visible(), Form1 && Form1->Timer1->Enabled()});
        });
        CreateSplash();
        Application->ShowMainForm(CreateHiddenForms);
    }
    void TearDown() override
    {
        setFormCreatedObserver(nullptr);
        ProgramTest::TearDown();
    }
    std::vector<std::string> createdNames() const
    {
        std::vector<std::string> names;
        for (const Created& c : created) names.push_back(c.name);
        return names;
    }
    // The desktop's expose and the paint it asks for, then what the loop queued after them.
    void paintSplash()
    {
        for (int i = 0; i < 10 && createdNames().size() < kCreateOrder.size(); ++i) QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    std::vector<Created> created;
};

} // namespace

TEST_F(StartUpSteps, TheSplashShowsBeforeTheHiddenWindowsExist)
{
    ASSERT_EQ(createdNames(), std::vector<std::string>{"Form1"});
    EXPECT_FALSE(created[0].splashShowing);  // created hidden, then shown
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form7, nullptr);
    EXPECT_EQ(effects, std::vector<std::string>{"sons/inicio.wav"});
}

namespace {
// What a screen reader reads as the widget's name.
QString spokenName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}
} // namespace

// Naming or showing a control starts Qt's desktop accessibility bridge, a session-bus connection:
// the splash's window goes to the screen first, and its controls and every name come just after it.
class SplashOnScreenFirst : public StartUpSteps {
protected:
    struct AtShow : QObject {
        bool seen = false, anyControlShown = false;
        QString windowName;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() != QEvent::Show || o != Form1->widget()) return false;
            seen = true;
            windowName = spokenName(Form1->widget());
            for (QObject* c : o->children())
                if (auto* w = qobject_cast<QWidget*>(c); w && w->isVisible()) anyControlShown = true;
            return false;
        }
    };
    void createWindows() override
    {
        holdAccessibleNames();
        CreateSplash();
        Form1->widget()->installEventFilter(&atShow);
        Application->ShowMainForm(CreateHiddenForms);
    }
    AtShow atShow;
};

TEST_F(SplashOnScreenFirst, ItsControlsAndNamesFollowTheWindow)
{
    ASSERT_TRUE(atShow.seen);
    EXPECT_FALSE(atShow.anyControlShown);
    EXPECT_TRUE(atShow.windowName.isEmpty());
    // All there before the loop can answer a screen reader.
    EXPECT_EQ(spokenName(Form1->widget()).toStdString(), "Splash");
    EXPECT_EQ(spokenName(Form1->Label3->widget()).toStdString(), "\xC2\xA9 2002-2003");
    for (TControl* c : {static_cast<TControl*>(Form1->Panel1), static_cast<TControl*>(Form1->Image5),
                        static_cast<TControl*>(Form1->Label4)})
        EXPECT_TRUE(c->widget()->isVisible()) << c->Name;
    // Names are handed over at once again: a later change reaches the reader as it happens.
    Form1->Label3->setCaption("x");
    EXPECT_EQ(spokenName(Form1->Label3->widget()).toStdString(), "x");
}

// The splash shows once: hidden, the pixels behind it (megabytes at a large scale) go back, while
// the window stays for the screen reader; the viewer keeps its own pixels when hidden.
TEST_F(StartUpSteps, TheSplashGivesItsPixelsBackWhenItHides)
{
    QWidget* splash = Form1->widget();
    paintSplash();
    ASSERT_NE(splash->backingStore(), nullptr);
    EXPECT_EQ(splash->backingStore()->size(), QSize(257, 173));
    showViewer();
    EXPECT_FALSE(Form1->Visible());
    EXPECT_NE(splash->windowHandle(), nullptr);
    EXPECT_EQ(splash->backingStore()->size(), QSize(1, 1));
    QCoreApplication::processEvents();
    Form2->Hide();
    EXPECT_EQ(Form2->widget()->backingStore()->size(), Form2->widget()->size()) << "only the splash gives its pixels back";
    // Shown again, it is whole.
    Form1->Show();
    splash->repaint();
    EXPECT_EQ(splash->backingStore()->size(), QSize(257, 173));
}

struct BuildCase {
    const char* name;
    bool painted;      // the desktop paints the splash; else the wait for its paint runs out
    double builtAtMs;  // when the hidden windows are made
};

class HiddenWindows : public StartUpSteps, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(HiddenWindows, AreBuiltInOrderBeforeTheSplashTicks)
{
    const BuildCase& c = GetParam();
    advance(c.builtAtMs - 1);
    EXPECT_EQ(createdNames().size(), 1u);
    advance(1);
    if (c.painted) paintSplash();
    ASSERT_EQ(createdNames(), kCreateOrder);
    for (std::size_t i = 1; i < created.size(); ++i) {
        SCOPED_TRACE(created[i].name);
        EXPECT_EQ(created[i].atMs, c.builtAtMs);
        EXPECT_TRUE(created[i].splashShowing);
        EXPECT_TRUE(created[i].splashTimerRunning);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Form2->Caption(), "Talvero Versão " TALVERO_VERSION);
    EXPECT_FALSE(Form2->Visible());

    // A later paint, or the wait running out after a paint, builds nothing again.
    Form1->widget()->update();
    paintSplash();

    // The splash's time counts from its own creation, not from the later windows'.
    advance(5499 - clock.nowMs());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(Form2->Visible());
    advance(1);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form2->Visible());
    EXPECT_EQ(createdNames(), kCreateOrder);
}

INSTANTIATE_TEST_SUITE_P(StartUp, HiddenWindows,
                         ::testing::Values(BuildCase{"AfterTheSplashsFirstPaint", true, 300},
                                           BuildCase{"WhenNoPaintComes", false, double(kFirstPaintWaitMs)}),
                         [](const auto& test) { return std::string(test.param.name); });
