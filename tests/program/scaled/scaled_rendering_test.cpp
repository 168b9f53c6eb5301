// The device on a scaled screen (QT_SCALE_FACTOR, set by the test's environment): every text is set
// as at 100 %, only larger, the faces are interpolated, the window keeps its 96-dpi geometry scaled.
// The 100 % rendering comes from this same program run again at scale 1.
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit6.h"
#include "sound/Unit7.h"
#include "support/ProgramFixture.h"
#include "support/TestFiles.h"
#include "viewer/Unit2.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>

using namespace platform;

namespace {

constexpr const char* ReferenceDirVariable = "TALVERO_REFERENCE_DIR";

struct TextControl {
    const char* name;
    TControl& (*control)();
    bool bitmapFace;  // "MS Sans Serif"; the rest is Arial, an outline font at any size
};

const TextControl TextControls[] = {
    {"TypeCaption", []() -> TControl& { return *Form2->Label7; }, true},
    {"TypeText", []() -> TControl& { return *Form2->Edit2; }, true},
    {"EvolutionCaption", []() -> TControl& { return *Form2->Label8; }, true},
    {"EvolutionText", []() -> TControl& { return *Form2->Edit3; }, true},
    {"LampLetterPower", []() -> TControl& { return *Form2->Label2; }, true},
    {"ListLine", []() -> TControl& { return *Form2->ListBox1; }, true},
    {"PictureLabel", []() -> TControl& { return *Form2->Label1; }, false},
};

void PrintTo(const TextControl& row, std::ostream* os) { *os << row.name; }

// Where text has been set in a piece of the window: the ink against the piece's most common colour.
struct Ink {
    QRect box;          // pixels at least half way from the background to the text
    double mass = 0;    // the sum of every pixel's share of the way, antialiasing included
    QImage mask;        // the half-way pixels inside `box`, black on white
};

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

Ink inkOf(const QImage& piece)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x) ++counts[piece.pixel(x, y)];
    QRgb background = 0, text = 0;
    int most = 0;
    for (auto [c, n] : counts)
        if (n > most) most = n, background = c;
    for (auto [c, n] : counts)
        if (distance(c, background) > distance(text, background)) text = c;
    const int full = std::max(1, distance(text, background));
    Ink ink;
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x) {
            const int d = distance(piece.pixel(x, y), background);
            ink.mass += double(d) / full;
            if (2 * d >= full) ink.box |= QRect(x, y, 1, 1);
        }
    ink.mask = QImage(ink.box.size(), QImage::Format_RGB32);
    ink.mask.fill(Qt::white);
    for (int y = 0; y < ink.box.height(); ++y)
        for (int x = 0; x < ink.box.width(); ++x)
            if (2 * distance(piece.pixel(ink.box.x() + x, ink.box.y() + y), background) >= full)
                ink.mask.setPixel(x, y, qRgb(0, 0, 0));
    return ink;
}

class ScaledScreen : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        openDevice();
        chooseEntry(1);  // 002 - Ivysaur: "Planta e Veneno", evolves into "Venusaur"
        advance(16);
    }
    // The window as the screen shows it, in device pixels.
    QImage shot() { return Form2->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The control's piece of a shot taken at `scale`; fractional edges taken whole.
    static QImage piece(const QImage& shot, const TControl& c, double scale)
    {
        const int x0 = int(std::floor(c.Left() * scale)), y0 = int(std::floor(c.Top() * scale));
        const int x1 = int(std::ceil((c.Left() + c.Width()) * scale)), y1 = int(std::ceil((c.Top() + c.Height()) * scale));
        return shot.copy(x0, y0, x1 - x0, y1 - y0);
    }
    static double scale() { return qGuiApp->devicePixelRatio(); }
};

} // namespace

// Run by the tests below in a second process at scale 1; skipped otherwise.
TEST_F(ScaledScreen, WritesTheReferenceAtOneHundredPercent)
{
    const char* dir = std::getenv(ReferenceDirVariable);
    if (!dir) GTEST_SKIP() << "only as the reference run";
    ASSERT_EQ(scale(), 1.0);
    ASSERT_TRUE(shot().save(QDir(dir).filePath("viewer.png")));
}

namespace {

// The reference shot, made once per run.
const QImage& referenceShot()
{
    static const QImage shot = [] {
        const testfiles::ScratchDir scratch("talvero-reference");
        const QString dir = QString::fromStdString(scratch.path().string());
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", "1");
        env.insert(ReferenceDirVariable, dir);
        run.setProcessEnvironment(env);
        run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ScaledScreen.WritesTheReferenceAtOneHundredPercent"});
        const bool finished = run.waitForFinished(60000);
        QImage image(QDir(dir).filePath("viewer.png"));
        if (!finished || run.exitCode() != 0) return QImage();
        return image.convertToFormat(QImage::Format_RGB32);
    }();
    return shot;
}

class ScaledText : public ScaledScreen, public ::testing::WithParamInterface<TextControl> {};

} // namespace

TEST_P(ScaledText, IsSetAsAtOneHundredPercentOnlyLarger)
{
    const TextControl& row = GetParam();
    const double s = scale();
    ASSERT_GT(s, 1.0) << "run with QT_SCALE_FACTOR above 1";
    const QImage& reference = referenceShot();
    ASSERT_FALSE(reference.isNull()) << "the run at scale 1 failed";
    const TControl& c = row.control();
    const Ink at100 = inkOf(piece(reference, c, 1.0));
    const Ink scaled = inkOf(piece(shot(), c, s));
    ASSERT_FALSE(at100.box.isEmpty());
    // As wide and as tall as the text at 100 %, times the scale: no letter-spacing, no lost blank.
    EXPECT_NEAR(scaled.box.width(), at100.box.width() * s, s + 1) << "text width at 100 %: " << at100.box.width();
    EXPECT_NEAR(scaled.box.height(), at100.box.height() * s, s + 1) << "text height at 100 %: " << at100.box.height();
    // The letters themselves grow with the area, not only the spaces between them.
    EXPECT_NEAR(scaled.mass, at100.mass * s * s, 0.15 * at100.mass * s * s);
    // At a whole scale the bitmap face comes out pixel for pixel as at 100 %, each pixel a square.
    if (row.bitmapFace && s == std::floor(s)) {
        const QImage larger = at100.mask.scaled(at100.mask.size() * int(s), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_TRUE(scaled.mask == larger) << "the letters differ from the 100 % ones, scaled";
    }
}

INSTANTIATE_TEST_SUITE_P(Viewer, ScaledText, ::testing::ValuesIn(TextControls),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ScaledScreen, TheWindowKeepsItsGeometryScaled)
{
    const double s = scale();
    EXPECT_EQ(Form2->ClientWidth(), 381);
    EXPECT_EQ(Form2->ClientHeight(), 315);
    EXPECT_EQ(Form2->widget()->size(), QSize(381, 315));
    const QImage image = shot();
    EXPECT_NEAR(image.width(), 381 * s, 1);
    EXPECT_NEAR(image.height(), 315 * s, 1);
    // A lamp's one-pixel outline is as thick as one 96-dpi pixel, on the lamp's outermost pixels.
    if (s != std::floor(s)) return;
    const int k = int(s);
    const TControl& lamp = *Form2->Shape1;
    const int y = (lamp.Top() + lamp.Height() / 2) * k;
    for (int x = lamp.Left() * k; x < (lamp.Left() + 1) * k; ++x) EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x;
    EXPECT_NE(image.pixel((lamp.Left() + 1) * k, y), qRgb(0, 0, 0));
    EXPECT_NE(image.pixel(lamp.Left() * k - 1, y), qRgb(0, 0, 0));
}

// On the 1024x768 screen the tests are given, whatever the scale, every window lies inside the
// screen's available area: where its own place fits, there; else moved just enough, at its own size.
TEST_F(ScaledScreen, EveryWindowLiesInsideTheScreenMovedOnlyWhereItsPlaceDoesNotFit)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_NEAR(area.width() * scale(), 1024, 1);
    ASSERT_NEAR(area.height() * scale(), 768, 1);
    // Along each axis: its own place where the window fits there, else against the area's far edge,
    // else (larger than the area) at its near edge.
    const auto fitted = [](int own, int size, int from, int room) {
        if (size > room) return from;
        return own + size <= from + room ? std::max(own, from) : from + room - size;
    };
    const auto expectPlaced = [&](TForm& f, QPoint own, QSize client, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(QSize(f.ClientWidth(), f.ClientHeight()), client) << "never resized";
        EXPECT_EQ(f.widget()->size(), client);
        const QRect frame = f.widget()->frameGeometry();
        const QPoint want(fitted(own.x(), frame.width(), area.left(), area.width()),
                          fitted(own.y(), frame.height(), area.top(), area.height()));
        EXPECT_EQ(frame.topLeft(), want);
        EXPECT_EQ(QPoint(f.Left(), f.Top()), want);
    };
    expectPlaced(*Form2, {130, 68}, {381, 315}, "open");
    doubleClick(*Form2->Image2);
    expectPlaced(*Form2, {229, 68}, {201, 315}, "closed");
    doubleClick(*Form2->Image2);
    advance(200);
    expectPlaced(*Form2, {130, 68}, {381, 315}, "open again");
    const auto centre = [&](TForm& f) { return QPoint((area.width() - f.Width()) / 2, (area.height() - f.Height()) / 2); };
    for (TForm* dialog : std::initializer_list<TForm*>{Form3, Form4, Form6, Form7}) {
        const QSize client(dialog->ClientWidth(), dialog->ClientHeight());
        dialog->Show();
        expectPlaced(*dialog, centre(*dialog), client, dialog->Caption().c_str());
        dialog->Hide();
    }
    if (scale() == 1.0) {
        EXPECT_EQ(Form2->Top(), 68) << "at 100 % every place fits";
    }
}

TEST_F(ScaledScreen, TheFacesAreInterpolatedNotRepeated)
{
    // Nearest-pixel scaling would only repeat the face's own colours.
    const QImage face = QImage(":/BITMAP_2.bmp").convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> own;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) own.insert(face.pixel(x, y));
    const QImage drawn = Form2->Image2->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int fresh = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) fresh += own.count(drawn.pixel(x, y)) == 0;
    EXPECT_GT(fresh, drawn.width() + drawn.height()) << "hardly any in-between colours at the face's edges";
}

// Outlines and marks drawn on whole device pixels: as thick on every side, and no side lost.
TEST_F(ScaledScreen, ALampsOutlineIsAsThickOnEverySide)
{
    const double s = scale();
    const QImage image = shot();
    const TControl& lamp = *Form2->Shape1;
    const QRect r(int(std::floor(lamp.Left() * s)) - 1, int(std::floor(lamp.Top() * s)) - 1,
                  int(std::ceil(lamp.Width() * s)) + 3, int(std::ceil(lamp.Height() * s)) + 3);
    const QPoint mid = r.center();
    const auto run = [&](QPoint from, QPoint step) {
        QPoint p = from;
        while (image.pixel(p) != qRgb(0, 0, 0)) p += step;  // into the outline
        int n = 0;
        for (; image.pixel(p) == qRgb(0, 0, 0); p += step) ++n;
        return n;
    };
    const int left = run({r.left(), mid.y()}, {1, 0}), right = run({r.right(), mid.y()}, {-1, 0});
    const int top = run({mid.x(), r.top()}, {0, 1}), bottom = run({mid.x(), r.bottom()}, {0, -1});
    EXPECT_EQ(left, int(std::lround(s)));
    EXPECT_EQ(right, left);
    EXPECT_EQ(top, left);
    EXPECT_EQ(bottom, left);
}

TEST_F(ScaledScreen, TheListsFocusDotsShowOnAllFourSides)
{
    Form2->widget()->activateWindow();
    Form2->ListBox1->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Form2->ListBox1->widget()->hasFocus());
    const double s = scale();
    const QImage image = shot();
    const TControl& list = *Form2->ListBox1;
    // The entry in view, within the list's 2-pixel edge, 13 high; every side a line of 96-dpi pixels.
    const int l = list.Left() + 2, t = list.Top() + 2, r = list.Left() + list.Width() - 3, b = t + 12;
    const auto whiteIn = [&](int x0, int y0, int x1, int y1) {  // 96-dpi pixels, ends included
        int n = 0;
        for (int y = int(std::floor(y0 * s)); y < int(std::ceil((y1 + 1) * s)); ++y)
            for (int x = int(std::floor(x0 * s)); x < int(std::ceil((x1 + 1) * s)); ++x)
                n += image.pixel(x, y) == qRgb(255, 255, 255);
        return n;
    };
    EXPECT_GE(whiteIn(l + 1, t, r - 1, t), (r - l) / 2) << "top";
    EXPECT_GE(whiteIn(l + 1, b, r - 1, b), (r - l) / 2) << "bottom";
    EXPECT_GE(whiteIn(l, t + 1, l, b - 1), 5) << "left";
    EXPECT_GE(whiteIn(r, t + 1, r, b - 1), 5) << "right";
}

TEST_F(ScaledScreen, NoLineOfTheFacesKeysShowsBetweenTheLampRows)
{
    const double s = scale();
    const QImage image = shot();
    // The middle of each 96-dpi row between them: the keys' blue is 208, their dark edge 58.
    for (int row : {189, 190})
        for (int x = 243; x < 262; x += 3) {
            const QRgb c = image.pixel(int((x + 0.5) * s), int((row + 0.5) * s));
            EXPECT_LT(qBlue(c), 120) << x << "," << row;
        }
}
