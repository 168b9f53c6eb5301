/*
 * Drives the program's windows through their life on a clock the tests move by hand: created
 * hidden, the splash giving way to the viewer, the device opened and closed by double clicks on
 * its face, and the program ended. The tests act through the fixture's helpers and then read the
 * state of the global forms. The three fixture aliases only group the tests by name. An opening
 * double click widens the window at once, but DeviceOpen and the lens wait for a tick 200 ms
 * later, so a test that needs an open device must let that time pass.
 */
#include "app/Unit1.h"
#include "catalogue/Version.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "sound/Unit7.h"
#include "support/ProgramFixture.h"
#include "viewer/Unit2.h"

#include <QImage>
#include <QWidget>

#include <utility>

using namespace platform;

using StartUp = ProgramTest;
using DeviceStates = ProgramTest;
using Shutdown = ProgramTest;

TEST_F(StartUp, WindowsAreCreatedHiddenWithTheirCaptionsAndSizes)
{
    // The message reads errors.front() only when the check fails, which is when the list has an
    // element.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Application->MainForm(), Form1);
    const std::pair<TForm*, const char*> windows[] = {
        {Form1, "Splash"},           {Form2, "Talvero Versão " TALVERO_VERSION}, {Form3, "Sobre Talvero..."},
        {Form4, "Procurar"},         {Form6, "Rezo-Ziviro"},         {Form7, "Som"},
    };
    for (const auto& [form, caption] : windows) {
        EXPECT_EQ(form->Caption(), caption);
        EXPECT_FALSE(form->Visible()) << caption;
    }
    // Shown, each window is as large as what it holds: each of its controls shows in it, and its
    // right and bottom edges lie close beyond the farthest of them (the About rules and badge
    // overhang by 2 px).
    // The closed device is its cover and a silver row and column; its other controls wait beyond.
    constexpr int kMargin = 24, kOverhang = 2;
    // Measured while the viewer is still closed and hidden. It is left out of the loop below
    // because its controls for the open state lie beyond its edge.
    EXPECT_EQ(grab(*Form2).size(), QImage(":/BITMAP_1.bmp").size() + QSize(1, 1));
    for (const auto& [form, caption] : windows) {
        if (form == Form2) continue;
        SCOPED_TRACE(caption);
        // Must come before the children are looked at, since a widget counts as visible only while
        // its window is shown.
        form->Show();
        const QImage shot = grab(*form);
        QRect held;
        // Only direct children are taken, because a widget's geometry is relative to its own
        // parent; deeper ones would be measured from another origin.
        for (const QWidget* w : form->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) {
                EXPECT_TRUE(shot.rect().intersects(w->geometry())) << w->objectName().toStdString();
                held |= w->geometry();
            }
        form->Hide();
        ASSERT_FALSE(held.isEmpty());
        // QRect::right() is the last pixel inside, hence the + 1. A farthest control at x 10 with
        // width 50 has right() 59 and needs 60 pixels, so widths from 58 to 84 pass.
        EXPECT_GE(shot.width(), held.right() + 1 - kOverhang);
        EXPECT_GE(shot.height(), held.bottom() + 1 - kOverhang);
        EXPECT_LE(shot.width(), held.right() + 1 + kMargin);
        EXPECT_LE(shot.height(), held.bottom() + 1 + kMargin);
    }
}

TEST_F(StartUp, TheStartSoundIsAskedForBeforeTheSplashShows)
{
    EXPECT_EQ(effects, std::vector<std::string>{"sons/inicio.wav"});
    EXPECT_FALSE(Form1->Visible());
}

TEST_F(StartUp, TheViewerShows5500msAfterTheSplashWasCreatedAndOnlyOnce)
{
    // The time the other windows and the loop took counts against the splash.
    advance(400);
    // The 400 ms before the splash is shown count as well: 400 + 5099 = 5499 leaves it up, and one
    // more millisecond reaches 5500.
    Form1->Show();
    advance(5099);
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(Form2->Visible());
    advance(1);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form2->Visible());
    EXPECT_FALSE(Form1->Timer1->Enabled());
    // The viewer is hidden by hand so that a second firing of the timer would be noticed by
    // showing it again.
    Form2->Hide();
    advance(20000);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(Form2->Visible());
}

TEST_F(DeviceStates, FirstShownClosedAt226x68)
{
    showViewer();
    EXPECT_EQ(Form2->Left(), 226);
    EXPECT_EQ(Form2->Top(), 68);
    EXPECT_EQ(Form2->Width(), 209);
    // The window is 8 px wider than its client area, here and when open (389 and 381).
    EXPECT_EQ(Form2->ClientWidth(), 201);
    EXPECT_FALSE(Form2->DeviceOpen);
    // The control is one pixel wider than the 200 px picture it holds when closed; when open, both
    // are 381.
    EXPECT_EQ(Form2->Image2->Picture().Width(), 200);
    EXPECT_EQ(Form2->Image2->Width(), 201);
    EXPECT_EQ(Form2->Image2->Top(), 1);
    EXPECT_EQ(Form2->Shape11->brushColor(), LensLight.Dim);
    for (TControl* c : std::initializer_list<TControl*>{Form2->Label1, Form2->Image1, Form2->Shape10, Form2->Shape12,
                                                        Form2->Shape18, Form2->SpeedButton1, Form2->SpeedButton2,
                                                        Form2->SpeedButton3, Form2->SpeedButton4})
        EXPECT_FALSE(c->Visible()) << c->Name;
    for (TShape* s : {Form2->Shape1, Form2->Shape2, Form2->Shape3, Form2->Shape4, Form2->Shape5})
        EXPECT_EQ(s->brushColor(), clBlue);
}

TEST_F(DeviceStates, OpeningWidensTheWindowAndShowsTheScreen)
{
    showViewer();
    doubleClick(*Form2->Image2);
    EXPECT_EQ(Form2->Width(), 389);
    EXPECT_EQ(Form2->ClientWidth(), 381);
    EXPECT_EQ(Form2->Left(), 130);
    EXPECT_EQ(Form2->Top(), 68);
    EXPECT_EQ(Form2->Image2->Picture().Width(), 381);
    EXPECT_EQ(Form2->Image2->Width(), 381);
    for (TControl* c : std::initializer_list<TControl*>{Form2->Label1, Form2->Image1, Form2->Shape10, Form2->Shape12,
                                                        Form2->Shape18, Form2->SpeedButton1, Form2->SpeedButton2,
                                                        Form2->SpeedButton3, Form2->SpeedButton4})
        EXPECT_TRUE(c->Visible()) << c->Name;
    // The new width and the visible controls come with the double click itself, while this flag
    // waits for the tick at 200 ms.
    EXPECT_FALSE(Form2->DeviceOpen) << "open only after the chain's first tick";
    advance(200);
    EXPECT_TRUE(Form2->DeviceOpen);
    EXPECT_EQ(Form2->Shape11->brushColor(), clAqua);
}

TEST_F(DeviceStates, ASecondDoubleClickWithin200msChangesNothing)
{
    showViewer();
    doubleClick(*Form2->Image2);
    advance(150);
    doubleClick(*Form2->Image2);
    // The second double click must not close the device again, which would bring the width back to
    // 209.
    EXPECT_EQ(Form2->Width(), 389);
    // 150 + 49 = 199 ms after the first double click, so the lens is still dim. If the second had
    // restarted the interval, the light would come at 350 ms instead of 200.
    advance(49);
    EXPECT_EQ(Form2->Shape11->brushColor(), LensLight.Dim);
    advance(1);
    EXPECT_EQ(Form2->Shape11->brushColor(), LensLight.Lit) << "the first interval kept running";
    EXPECT_TRUE(Form2->DeviceOpen);
}

TEST_F(DeviceStates, ClosingNarrowsTheWindowAndKeepsTheEntry)
{
    openDevice();
    chooseEntry(24);
    doubleClick(*Form2->Image2);
    // Unlike opening, closing takes effect without waiting for a tick.
    EXPECT_FALSE(Form2->DeviceOpen);
    EXPECT_EQ(Form2->Width(), 209);
    // Closing puts the window at 229, not at the 226 where it was first shown.
    EXPECT_EQ(Form2->Left(), 229);
    EXPECT_EQ(Form2->Image2->Picture().Width(), 200);
    EXPECT_EQ(Form2->Shape12->brushColor(), clGreen);
    EXPECT_FALSE(Form2->Image1->Visible());
    EXPECT_FALSE(Form2->Label1->Visible());
    // What was on display stays for the next opening.
    EXPECT_EQ(Form2->Edit1->Text(), "025 - Pikachu");
    EXPECT_EQ(Form2->Image1->Picture().Width(), 80);
    EXPECT_EQ(Form2->ListBox1->selectedIndex(), 24);
    doubleClick(*Form2->Image2);
    EXPECT_EQ(Form2->Width(), 389);
    EXPECT_TRUE(Form2->Image1->Visible());
    EXPECT_EQ(Form2->Edit1->Text(), "025 - Pikachu");
}

TEST_F(DeviceStates, AMovedWindowJumpsBackButKeepsItsTop)
{
    showViewer();
    // Opening and closing each set a fixed left edge, 130 and 229, whatever the window's position,
    // but leave the top where the user put it.
    Form2->setBounds(500, 300, Form2->Width(), Form2->Height());
    doubleClick(*Form2->Image2);
    EXPECT_EQ(Form2->Left(), 130);
    EXPECT_EQ(Form2->Top(), 300);
    // Needed before the closing double click: until the chain's first tick the device does not
    // count as open, and a further double click changes nothing.
    advance(200);
    doubleClick(*Form2->Image2);
    EXPECT_EQ(Form2->Left(), 229);
    EXPECT_EQ(Form2->Top(), 300);
}

TEST_F(DeviceStates, ADoubleClickOnAnotherControlDoesNotReachTheFace)
{
    showViewer();
    for (TControl* c : std::initializer_list<TControl*>{Form2->Shape11, Form2->Shape6, Form2->Shape7})
        doubleClick(*c);
    EXPECT_EQ(Form2->Width(), 209);
}

TEST_F(DeviceStates, WhileClosedTheListStillTakesKeys)
{
    showViewer();
    // With no entry chosen yet, Right goes to index 1, the second entry, and not to index 0.
    Form2->ListBox1->userKey(TListBox::Key::Right);
    EXPECT_EQ(Form2->Edit1->Text(), "002 - Ivysaur");
    EXPECT_TRUE(Form2->Timer6->Enabled());
}

TEST_F(Shutdown, ClosingTheViewerEndsTheProgram)
{
    showViewer();
    Form2->closeRequested();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Form2->Visible());
}

TEST_F(Shutdown, ClosingTheSplashEndsTheProgramBeforeTheViewerShows)
{
    Form1->Show();
    // The request ends the program even though the splash's timer has not yet brought up the
    // viewer.
    Form1->closeRequested();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_FALSE(Form2->Visible());
}

TEST_F(Shutdown, ClosingTheMainWindowAgainChangesNothing)
{
    showViewer();
    Form2->Close();
    // Form1 is the main window and the program is already ending when it is closed, so this second
    // ending must pass without an error.
    Form1->Close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(errors.empty());
}
