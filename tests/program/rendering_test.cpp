#include "support/ProgramFixture.h"

#include "app/Unit1.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "platform/controls/Bevel.h"
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/RadioGroup.h"
#include "sound/Unit7.h"
#include "viewer/Unit2.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>

#include <initializer_list>

using namespace platform;

namespace {

class Rendering : public ProgramTest {
protected:
    static QRgb rgb(TColor c)
    {
        const Rgb v = rgbOf(c);
        return qRgb(v.r, v.g, v.b);
    }
    static QImage face(const char* name)
    {
        return QImage(QString(":/") + name).convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

TEST_F(Rendering, TheClosedDeviceIsTheCoverOnSilver)
{
    showViewer();
    const QImage shot = grab(*Form2);
    ASSERT_EQ(shot.size(), QSize(201, 315));
    const QImage cover = face("BITMAP_1.bmp");
    ASSERT_EQ(cover.size(), QSize(200, 314));
    // The top row and the right-most column show the window's silver.
    EXPECT_EQ(shot.pixel(100, 0), rgb(clSilver));
    EXPECT_EQ(shot.pixel(200, 200), rgb(clSilver));
    // Where no control lies, the face is drawn unscaled one row down.
    for (QPoint p : {QPoint(150, 150), QPoint(10, 300), QPoint(180, 60)})
        EXPECT_EQ(shot.pixel(p), cover.pixel(p - QPoint(0, 1))) << p.x() << "," << p.y();
    // The lens lamp lies on top of the face.
    EXPECT_EQ(shot.pixel(30, 36), rgb(clNavy));
}

TEST_F(Rendering, TheOpenDeviceShowsTheEntryAndItsLamps)
{
    openDevice();
    chooseEntry(24);  // lamps Y R R Y R
    advance(16);
    const QImage shot = grab(*Form2);
    ASSERT_EQ(shot.size(), QSize(381, 315));
    const QImage open = face("BITMAP_2.bmp");
    ASSERT_EQ(open.size(), QSize(381, 314));
    const TColor expected[] = {clYellow, clRed, clRed, clYellow, clRed};
    const int lefts[] = {241, 265, 289, 313, 337};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shot.pixel(lefts[i] + 3, 169), rgb(expected[i])) << "lamp " << i;
        EXPECT_EQ(shot.pixel(lefts[i], 166), qRgb(0, 0, 0)) << "outline of lamp " << i;
    }
    EXPECT_EQ(shot.pixel(30, 36), rgb(clAqua));
    // The picture sits at 46,96 on top of the screen.
    const QImage picture = Form2->Image1->Picture().image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.pixel(46 + 40, 96 + 40), picture.pixel(40, 40));
    // The face shows beneath where no control lies.
    EXPECT_EQ(shot.pixel(190, 300), open.pixel(190, 299));
    // The type text is white on black.
    const QImage typeBox = shot.copy(208, 99, 110, 19);
    bool white = false;
    for (int y = 0; y < typeBox.height() && !white; ++y)
        for (int x = 0; x < typeBox.width() && !white; ++x) white = typeBox.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(white) << "some white lettering in the type box";
    EXPECT_EQ(typeBox.pixel(typeBox.width() - 2, 1), qRgb(0, 0, 0));
}

// --- The classic look of the dialogs and the marks of the device ---

namespace {

constexpr QRgb kFace = qRgb(192, 192, 192), kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0),
               kShadow = qRgb(128, 128, 128);

class ClassicLook : public Rendering {
protected:
    // A dialog as it stands open and active, with the focus where it first lands.
    QImage shown(TForm& form)
    {
        form.Show();
        form.widget()->activateWindow();
        QApplication::processEvents();
        return grab(form);
    }
    // The raised classic button at `r`: white top and left, black bottom and right, grey inside those;
    // with the focus, a black frame all round it first.
    static void expectRaisedButton(const QImage& shot, QRect r, bool focused, const char* name)
    {
        SCOPED_TRACE(name);
        if (focused) {
            for (QPoint p : {r.topLeft(), QPoint(r.center().x(), r.top()), QPoint(r.left(), r.center().y())})
                EXPECT_EQ(shot.pixel(p), kBlack) << "frame at " << p.x() << "," << p.y();
            r.adjust(1, 1, -1, -1);
        }
        EXPECT_EQ(shot.pixel(r.center().x(), r.top()), kWhite);
        EXPECT_EQ(shot.pixel(r.left(), r.center().y()), kWhite);
        EXPECT_EQ(shot.pixel(r.center().x(), r.bottom()), kBlack);
        EXPECT_EQ(shot.pixel(r.right(), r.center().y()), kBlack);
        EXPECT_EQ(shot.pixel(r.center().x(), r.bottom() - 1), kShadow);
        EXPECT_EQ(shot.pixel(r.right() - 1, r.center().y()), kShadow);
        EXPECT_EQ(shot.pixel(r.left() + 3, r.top() + 3), kFace);
    }
    static QRect boundsOf(const TControl& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); }
    static QImage iconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }
};

} // namespace

TEST_F(ClassicLook, EveryWindowAndTheErrorBoxCarryTheProgramIcon)
{
    // The splash's corner ball is the MAINICON picture.
    const QImage own = iconImage(QIcon(QPixmap::fromImage(Form1->Image1->Picture().image())));
    ASSERT_FALSE(own.isNull());
    for (TForm* form : std::initializer_list<TForm*>{Form1, Form2, Form3, Form4, Form6, Form7})
        EXPECT_EQ(iconImage(form->widget()->windowIcon()), own) << form->Name;
    // The error box, like every window without an icon of its own, has the program's.
    QMessageBox box(QMessageBox::Critical, "talvero", "Cannot create file save\\001.ico.", QMessageBox::Ok);
    EXPECT_EQ(iconImage(box.windowIcon()), own);
}

TEST_F(ClassicLook, TheSearchDialogHasASunkenWhiteEditAndARaisedButton)
{
    const QImage shot = shown(*Form4);
    ASSERT_TRUE(Form4->Edit1->widget()->hasFocus());
    EXPECT_EQ(shot.pixel(4, 4), kFace);
    // The edit's full two-pixel sunken edge: grey above and left, white below and right outside;
    // black above and left, the face below and right inside; white within.
    const QRect edit = boundsOf(*Form4->Edit1);
    struct Edge {
        QPoint at;
        QRgb colour;
    };
    const Edge edge[] = {
        {{edit.center().x(), edit.top()}, kShadow}, {{edit.left(), edit.center().y()}, kShadow},
        {{edit.center().x(), edit.bottom()}, kWhite}, {{edit.right(), edit.center().y()}, kWhite},
        {{edit.center().x(), edit.top() + 1}, kBlack}, {{edit.left() + 1, edit.center().y()}, kBlack},
        {{edit.center().x(), edit.bottom() - 1}, kFace}, {{edit.right() - 1, edit.center().y()}, kFace},
        {{edit.right() - 1, edit.top() + 1}, kFace}, {{edit.left() + 1, edit.bottom() - 1}, kFace},
        {{edit.right() - 4, edit.center().y()}, kWhite}, {{edit.center().x(), edit.bottom() - 2}, kWhite},
    };
    for (const Edge& e : edge) EXPECT_EQ(shot.pixel(e.at), e.colour) << e.at.x() - edit.left() << "," << e.at.y() - edit.top();
    // The focus is in the edit; the button Enter stands for wears the default button's frame.
    expectRaisedButton(shot, boundsOf(*Form4->Button1), true, "Procurar");
    Form4->Hide();
}

TEST_F(ClassicLook, TheMusicDialogsGroupLeavesRoomRoundItsCaptionAndDrawsClassicCircles)
{
    Form7->RadioGroup1->setItemIndex(2);
    Form7->Button1->setEnabled(true);
    const QImage shot = shown(*Form7);
    const QRect group = boundsOf(*Form7->RadioGroup1);
    // The frame's top line runs through the caption's middle; find the caption's ink on it.
    const int top = group.top() + QFontMetrics(Form7->RadioGroup1->widget()->font()).height() / 2;
    int firstInk = -1, lastInk = -1;
    for (int x = group.left() + 3; x < group.right() - 3; ++x)
        for (int y = group.top(); y < top + 6; ++y)
            if (shot.pixel(x, y) == kBlack) {
                if (firstInk < 0) firstInk = x;
                lastInk = x;
            }
    ASSERT_GT(firstInk, group.left() + 4);
    EXPECT_EQ(shot.pixel(group.left() + 2, top), kShadow) << "the line left of the caption";
    EXPECT_EQ(shot.pixel(firstInk - 1, top), kFace);
    EXPECT_EQ(shot.pixel(firstInk - 2, top), kFace) << "two pixels between line and caption";
    EXPECT_EQ(shot.pixel(lastInk + 1, top), kFace);
    EXPECT_EQ(shot.pixel(lastInk + 2, top), kFace);
    EXPECT_EQ(shot.pixel(lastInk + 8, top), kShadow) << "the line right of the caption";

    // Each circle is the classic one: only the five colours of the scheme, no smoothing.
    const QWidget* chosen = Form7->RadioGroup1->widget()->findChildren<QRadioButton*>().at(2);
    const QPoint at = chosen->mapTo(Form7->widget(), QPoint(0, 0));
    int black = 0;
    for (int y = 0; y < chosen->height(); ++y)
        for (int x = 0; x < 14; ++x) {
            const QRgb c = shot.pixel(at.x() + x, at.y() + y);
            EXPECT_TRUE(c == kFace || c == kWhite || c == kBlack || c == kShadow) << x << "," << y << " " << std::hex << c;
            black += c == kBlack;
        }
    EXPECT_GT(black, 8 + 12) << "the inner ring's dark half and the dot";

    // OK has the focus: the black frame, then the raised edge; Cancel is plain.
    ASSERT_TRUE(Form7->Button1->widget()->hasFocus());
    expectRaisedButton(shot, boundsOf(*Form7->Button1), true, "OK");
    expectRaisedButton(shot, boundsOf(*Form7->Button2), false, "Cancelar");
    Form7->Hide();
}

TEST_F(ClassicLook, TheGalleryShowsItsIconsOverTheFaceAndASunkenNote)
{
    const QImage shot = shown(*Form6);
    const QImage first = Form6->Image[0]->Picture().image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(first.size(), QSize(32, 32));
    int same = 0, opaque = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(Form6->Image[0]->Picture().image().pixel(x, y)) == 255) {
                ++opaque;
                same += shot.pixel(16 + x, 8 + y) == first.pixel(x, y);
            }
    EXPECT_GT(opaque, 100);
    EXPECT_EQ(same, opaque) << "the icon is drawn as it is, at 16,8";
    EXPECT_EQ(shot.pixel(4, 4), kFace);
    const QRect note = boundsOf(*Form6->Bevel1);
    EXPECT_EQ(shot.pixel(note.center().x(), note.top()), kShadow);
    EXPECT_EQ(shot.pixel(note.left(), note.center().y()), kShadow);
    EXPECT_EQ(shot.pixel(note.center().x(), note.bottom() - 1), kWhite);
    expectRaisedButton(shot, boundsOf(*Form6->Button1), true, "Sair");
    Form6->Hide();
}

TEST_F(ClassicLook, TheAboutBoxHasItsLinesOnTheFaceAndAFocusedOk)
{
    const QImage shot = shown(*Form3);
    EXPECT_EQ(shot.pixel(4, 4), kFace);
    // The dividing lines are sunken: grey over white, along the bevels' bottom edges.
    const QRect line = boundsOf(*Form3->Bevel3);
    EXPECT_EQ(shot.pixel(120, line.bottom() - 1), kShadow);
    EXPECT_EQ(shot.pixel(120, line.bottom()), kWhite);
    expectRaisedButton(shot, boundsOf(*Form3->Button1), true, "OK");
    Form3->Hide();
}

TEST_F(ClassicLook, TheSplashCardIsBlackWithTheIconInItsCorners)
{
    const QImage shot = grab(*Form1);
    const QImage icon = Form1->Image1->Picture().image();
    const QPoint corner = Form1->Image1->widget()->mapTo(Form1->widget(), QPoint(0, 0));
    int checked = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(icon.pixel(x, y)) == 255) {
                ++checked;
                EXPECT_EQ(shot.pixel(corner + QPoint(x, y)), icon.pixel(x, y) | 0xFF000000u) << x << "," << y;
            }
    EXPECT_GT(checked, 100);
    EXPECT_EQ(shot.pixel(20, 80), kBlack) << "the card";
}

TEST_F(ClassicLook, TheListsFocusDotsCloseRoundTheEntryInView)
{
    openDevice();
    chooseEntry(24);
    Form2->widget()->activateWindow();
    Form2->ListBox1->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(Form2->ListBox1->widget()->hasFocus());
    const QImage shot = grab(*Form2);
    // The list's client lies within its 2-pixel edge; the dots keep to it, every other pixel.
    const QRect client = boundsOf(*Form2->ListBox1).adjusted(2, 2, -2, -2);
    const QRect item(client.left(), client.top(), client.width(), 13);
    const auto dotsAlong = [&](QPoint from, QPoint step, int count) {
        int dots = 0;
        for (int i = 0; i < count; ++i) dots += shot.pixel(from + i * step) == kWhite;
        return dots;
    };
    EXPECT_EQ(dotsAlong(item.topLeft(), {1, 0}, item.width()), (item.width() + 1) / 2) << "top";
    EXPECT_GE(dotsAlong(item.bottomLeft(), {1, 0}, item.width()), item.width() / 2) << "bottom";
    EXPECT_GE(dotsAlong(item.topLeft(), {0, 1}, item.height()), item.height() / 2) << "left";
    EXPECT_GE(dotsAlong(item.topRight(), {0, 1}, item.height()), item.height() / 2) << "right";
    // The first digit keeps clear of the dots: nothing white in the two columns beside them.
    for (int y = item.top() + 1; y < item.bottom(); ++y) {
        EXPECT_NE(shot.pixel(item.left() + 1, y), kWhite) << y;
        EXPECT_NE(shot.pixel(item.left() + 2, y), kWhite) << y;
    }
}

TEST_F(ClassicLook, NoLineOfTheFacesKeysShowsBetweenTheLampRows)
{
    openDevice();
    const QImage shot = grab(*Form2);
    const QRgb keyBlue = qRgb(0x28, 0x50, 0xD0);
    // Between the lamps' row (166..188) and the panel's (191..213), only the keys' dark edges.
    for (int x = Form2->Shape1->Left(); x < Form2->Shape5->Left() + Form2->Shape5->Width(); ++x)
        for (int y : {189, 190}) {
            const QRgb c = shot.pixel(x, y);
            EXPECT_LT(qRed(c) + qGreen(c) + qBlue(c), 120) << x << "," << y;
            EXPECT_NE(c, keyBlue);
        }
}
