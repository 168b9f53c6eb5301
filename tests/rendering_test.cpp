#include "support/ProgramFixture.h"
#include "viewer/Unit2.h"

#include <QImage>
#include <QWidget>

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
