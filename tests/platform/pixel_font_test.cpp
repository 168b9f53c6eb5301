// The outline copy of a bitmap strike that MS Sans Serif becomes on a scaled screen.
#include "platform/drawing/Font.h"
#include "platform/drawing/PixelFont.h"
#include "support/TestFiles.h"

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Checks makePixelFont from two sides. Files with no usable strike must give an empty sfnt, and
// the real MS Sans Serif strike must give a font that agrees with the bitmap original in metrics,
// advances and drawn pixels. The agreement tests take the pixel size from the program's default
// font, build the copy at that size, and load the returned bytes through QRawFont or the
// application font database. They compare exactly, without tolerance, and each test skips itself
// where the Wine font is absent.
const std::string WineSansSerif = "/usr/share/wine/fonts/ms_sans_serif.ttf";
const std::string LiberationSans = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// A file that cannot be opened gives an empty vector, because the stream iterator then equals the
// end iterator at once.
std::vector<unsigned char> readFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Source {
    const char* name;
    // A function rather than the bytes themselves, so the font is read inside the test body, after
    // the check that it is installed, and not when the cases are registered.
    std::vector<unsigned char> (*bytes)();  // written to a scratch file; null: the path below as it is
    std::string path;
};

std::vector<unsigned char> truncatedStrike()
{
    std::vector<unsigned char> bytes = readFile(WineSansSerif);
    // The min keeps resize from padding a file shorter than 4096 bytes with zeros.
    bytes.resize(std::min<std::size_t>(bytes.size(), 4096));  // the tables, not the bitmaps
    return bytes;
}
std::vector<unsigned char> notAFont() { return std::vector<unsigned char>(5000, 0x5A); }

class UnusableSource : public ::testing::TestWithParam<Source> {};

// GoogleTest finds this through the argument's namespace; without it a failing case would be shown
// as a dump of the struct's raw bytes.
void PrintTo(const Source& s, std::ostream* os) { *os << s.name; }

} // namespace

TEST_P(UnusableSource, GivesNoFontAndNoCrash)
{
    const Source& src = GetParam();
    if (!std::filesystem::exists(WineSansSerif)) GTEST_SKIP() << "fonts-wine is not installed";
    testfiles::ScratchDir dir;
    const std::string path = src.bytes ? dir.write("font.ttf", src.bytes()) : src.path;
    const platform::PixelFont font = platform::makePixelFont(path, 11, "Talvero Test Pixels");
    EXPECT_TRUE(font.sfnt.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableSource,
                         ::testing::Values(Source{"MissingFile", nullptr, "/nonexistent/ms_sans_serif.ttf"},
                                           Source{"OutlinesOnly", nullptr, LiberationSans},
                                           Source{"TruncatedStrike", truncatedStrike, ""},
                                           Source{"NotAFont", notAFont, ""}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PixelFont, HasTheStrikesMetricsAndAdvances)
{
    if (!std::filesystem::exists(WineSansSerif)) GTEST_SKIP() << "fonts-wine is not installed";
    platform::installProgramFonts();
    const QFont bitmap = platform::toQFont(platform::TFont{});
    ASSERT_EQ(bitmap.family(), "MS Sans Serif");
    // QFontInfo reports the size of the font Qt really matched, not the one requested, so the copy
    // is made from the same strike that is measured below.
    const platform::PixelFont font = platform::makePixelFont(WineSansSerif, QFontInfo(bitmap).pixelSize(), "Talvero Test Pixels");
    ASSERT_FALSE(font.sfnt.empty());
    const QByteArray data(reinterpret_cast<const char*>(font.sfnt.data()), qsizetype(font.sfnt.size()));
    const QRawFont raw(data, font.pixelSize, QFont::PreferNoHinting);
    ASSERT_TRUE(raw.isValid());
    EXPECT_EQ(raw.familyName(), "Talvero Test Pixels");
    const QFontMetrics strike(bitmap);
    // The raw font reports fractions and QFontMetrics whole numbers, so equality also demands that
    // the copy's metrics fall on whole pixels.
    EXPECT_EQ(raw.ascent(), strike.ascent());
    EXPECT_EQ(raw.descent(), strike.descent());
    for (const QString text : {"Tipo :", "Evolui para :", "Planta e Veneno", "002 - Ivysaur", "Versão", "Não evolui"}) {
        qreal width = 0;
        // With the default layout flags these are the separate advances of the glyphs, without
        // kerning.
        for (QPointF a : raw.advancesForGlyphIndexes(raw.glyphIndexesForString(text))) width += a.x();
        EXPECT_EQ(width, strike.horizontalAdvance(text)) << text.toStdString();
    }
}

namespace {

QImage drawn(const QFont& font, const QString& text)
{
    QImage image(120, 20, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, which would make two equal drawings compare as
    // different.
    image.fill(Qt::black);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(2, 14, text);
    return image;
}

} // namespace

TEST(PixelFont, DrawsTheStrikesVeryPixelsAtOneHundredPercent)
{
    // A desktop with one scaled screen among others at 100 % uses the copy everywhere.
    if (!std::filesystem::exists(WineSansSerif)) GTEST_SKIP() << "fonts-wine is not installed";
    platform::installProgramFonts();
    QFont bitmap = platform::toQFont(platform::TFont{});
    const platform::PixelFont font = platform::makePixelFont(WineSansSerif, QFontInfo(bitmap).pixelSize(), "Talvero Test Pixels");
    ASSERT_FALSE(font.sfnt.empty());
    const QByteArray data(reinterpret_cast<const char*>(font.sfnt.data()), qsizetype(font.sfnt.size()));
    const int id = QFontDatabase::addApplicationFontFromData(data);
    ASSERT_GE(id, 0);
    QFont copy("Talvero Test Pixels");
    copy.setPixelSize(font.pixelSize);
    copy.setHintingPreference(QFont::PreferNoHinting);
    // Qt silently substitutes another family when a name is not found, so this proves that the
    // copy itself is about to be drawn.
    ASSERT_EQ(QFontInfo(copy).family(), "Talvero Test Pixels");
    for (const QString text : {"Tipo :", "Evolui para :", "Planta e Veneno", "002 - Ivysaur", "Não evolui"})
        EXPECT_TRUE(drawn(copy, text) == drawn(bitmap, text)) << text.toStdString();
    QFontDatabase::removeApplicationFont(id);
}

namespace {

// The letters the program's languages write beyond ASCII, and any other its translations use.
QString lettersToDraw()
{
    QString letters = QString::fromUtf8("áéíóúñü¿¡çãõâêôàÁÉÍÓÚÑÜÇÃÕÂÊÔÀ");
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(TALVERO_SOURCE_DIR "/translations", ec)) {
        if (entry.path().extension() != ".ts") continue;
        std::ifstream in(entry.path());
        const QString text = QString::fromStdString({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
        for (const QChar c : text)
            if (c.unicode() > 0x7F && !letters.contains(c)) letters += c;
    }
    return letters;
}

// A letter's own glyph, drawn alone on a canvas that holds its whole line (marks above capitals
// included); null for a letter the font lacks. Glyph 0 is the font's stand-in box.
QImage glyphOf(const QRawFont& font, QChar c)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString(c));
    if (glyphs.size() != 1 || glyphs[0] == 0) return {};
    const int line = int(std::ceil(font.ascent() + font.descent()));
    QImage image(3 * line, 2 * line, QImage::Format_RGB32);
    image.fill(Qt::black);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions({QPointF(line / 2.0, line / 2.0 + font.ascent())});
    QPainter p(&image);
    p.setPen(Qt::white);
    p.drawGlyphRun({}, run);
    return image;
}

bool anyInk(const QImage& glyph)
{
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (glyph.pixel(x, y) != qRgb(0, 0, 0)) return true;
    return false;
}

// The base letter a drawn accented one must differ from: its decomposition's first character.
QString bareLetter(QChar c)
{
    const QString parts = QString(c).normalized(QString::NormalizationForm_D);
    return parts.size() > 1 ? parts.left(1) : QString();
}

} // namespace

// Every letter the translations use has a glyph of its own in the program's font, at 100 % and in
// the outline copy of a scaled screen: nothing falls back to another font, an empty glyph or the
// font's stand-in box.
TEST(PixelFont, DrawsEveryLetterOfTheTranslations)
{
    if (!std::filesystem::exists(WineSansSerif)) GTEST_SKIP() << "fonts-wine is not installed";
    platform::installProgramFonts();
    const int strikeSize = QFontInfo(platform::toQFont(platform::TFont{})).pixelSize();
    const platform::PixelFont pixels = platform::makePixelFont(WineSansSerif, strikeSize, "Talvero Test Pixels");
    ASSERT_FALSE(pixels.sfnt.empty());
    const QByteArray data(reinterpret_cast<const char*>(pixels.sfnt.data()), qsizetype(pixels.sfnt.size()));
    // Read from the files themselves: only the font's own glyphs, never another font's.
    const QRawFont strike(QString::fromStdString(WineSansSerif), strikeSize, QFont::PreferNoHinting);
    const QRawFont copy(data, 2 * pixels.pixelSize, QFont::PreferNoHinting);  // as at 200 %
    const QString letters = lettersToDraw();
    for (const QRawFont* font : {&strike, &copy}) {
        ASSERT_TRUE(font->isValid());
        for (const QChar c : letters) {
            SCOPED_TRACE(font->familyName().toStdString() + " " + QString(c).toStdString());
            const QImage glyph = glyphOf(*font, c);
            ASSERT_FALSE(glyph.isNull()) << "no glyph of its own";
            EXPECT_TRUE(anyInk(glyph)) << "an empty glyph";
            if (const QString bare = bareLetter(c); !bare.isEmpty()) {
                EXPECT_NE(glyph, glyphOf(*font, bare[0])) << "drawn without its mark";
            }
        }
    }
}

