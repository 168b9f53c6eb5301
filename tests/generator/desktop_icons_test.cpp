// The program icon in the desktop's icon theme: real PNG files that any
// decoder reads, the ball at every size, and at 32 pixels the program's own icon.
#include "tools/AssetSet.h"
#include "tools/DesktopIcons.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

const std::map<std::string, artgen::Bytes>& generated()
{
    // Generating all assets is done on the first call only; later calls from any test get the same
    // map by reference.
    static const std::map<std::string, artgen::Bytes> all = [] {
        std::map<std::string, artgen::Bytes> m;
        for (artgen::Asset& a : artgen::makeAllAssets()) m[a.path] = std::move(a.bytes);
        return m;
    }();
    return all;
}

// A size without a generated icon makes at() throw. Data that is no PNG gives a null image, and
// converting that stays null, so callers can test the result with isNull.
QImage decoded(int size)
{
    const artgen::Bytes& png = generated().at(artgen::desktopIconPath(size));
    return QImage::fromData(png.data(), int(png.size()), "PNG").convertToFormat(QImage::Format_ARGB32);
}

class DesktopIcon : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(DesktopIcon, IsARoundBallOnTransparency)
{
    // The sample points scale with the size: at 32 pixels, top is (16, 8), bottom is (16, 24) and
    // band is (4, 16), left of the centre.
    const int size = GetParam();
    const QImage icon = decoded(size);
    ASSERT_FALSE(icon.isNull()) << "not a readable PNG";
    ASSERT_EQ(icon.size(), QSize(size, size));
    for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // Red above the band, white below it, the dark band across the middle.
    const QRgb top = icon.pixel(size / 2, size / 4);
    const QRgb bottom = icon.pixel(size / 2, size * 3 / 4);
    const QRgb band = icon.pixel(size / 8, size / 2);
    EXPECT_EQ(qAlpha(top), 255);
    EXPECT_GT(qRed(top), 180);
    EXPECT_LT(qGreen(top), 80);
    EXPECT_GT(qGreen(bottom), 180);
    EXPECT_GT(qBlue(bottom), 180);
    EXPECT_LT(qRed(band) + qGreen(band) + qBlue(band), 150);
}

// Each size becomes a test of its own, named for example px32.
INSTANTIATE_TEST_SUITE_P(Sizes, DesktopIcon, ::testing::ValuesIn(artgen::DesktopIconSizes),
                         [](const auto& test) { return "px" + std::to_string(test.param); });

TEST(DesktopIcons, ThirtyTwoPixelsIsTheProgramsOwnIcon)
{
    const artgen::Bytes& ico = generated().at("resources/MAINICON.ico");
    const QImage own = QImage::fromData(ico.data(), int(ico.size()), "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(own.size(), QSize(32, 32));
    const QImage icon = decoded(32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb a = own.pixel(x, y), b = icon.pixel(x, y);
            // Where the program's icon is fully transparent only the alpha must agree, since the
            // colour stored under it is not visible; elsewhere the whole ARGB value must match.
            if (qAlpha(a) == 0) EXPECT_EQ(qAlpha(b), 0) << x << "," << y;
            else EXPECT_EQ(a, b) << x << "," << y;
        }
}
