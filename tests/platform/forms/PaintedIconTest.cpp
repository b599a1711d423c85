/*
 * Checks pictures painted in code by rendering them to pixmaps and reading pixels back. A
 * parameterised suite samples single pixels of the standard toolbar images at 16 pixels against
 * expected colours. A second test checks that the six indices with a picture each draw a visible
 * image unlike the others, and that other indices give null icons. A third checks that a painter
 * callback working in picture units scales to 16, 32 and 48 pixels, and that a null callback or a
 * unit count of zero gives a null icon.
 */
#include "platform/forms/PaintedIcon.h"

#include "FormsTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace {

// One sampled pixel: the standard image's index, the point in the 16-pixel rendering, and the
// colour expected there.
struct PixelCase {
    const char* name;
    int image;
    int x;
    int y;
    QColor expected; // transparent: nothing drawn there
};

// Lets gtest print a case by its name in messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const PixelCase& c) {
    return out << c.name;
}

// At 16 pixels one unit is one pixel; each point lies well inside one part of its picture, so
// no edge smoothing touches it.
const PixelCase kPixels[] = {
    {"CutLeftRing", 0, 2, 12, QColor("#c0392b")},      {"CutInsideTheRing", 0, 4, 12, Qt::transparent},
    {"CopyBackSheet", 1, 3, 9, QColor("#ffffff")},     {"CopyFrontSheetTopEdge", 1, 10, 4, QColor("#34495e")},
    {"CopyCorner", 1, 0, 0, Qt::transparent},          {"PasteClipboard", 2, 3, 8, QColor("#ca8a3c")},
    {"PasteSheet", 2, 13, 7, QColor("#ffffff")},       {"NewPage", 6, 6, 8, QColor("#ffffff")},
    {"NewStar", 6, 12, 12, QColor("#f4d03f")},         {"NewLeftOfThePage", 6, 1, 8, Qt::transparent},
    {"OpenFolderFront", 7, 8, 10, QColor("#f7dc6f")},  {"OpenFolderBack", 7, 3, 5, QColor("#d4ac0d")},
    {"OpenLeftOfTheFolder", 7, 0, 8, Qt::transparent}, {"SaveLabel", 8, 8, 11, QColor("#ffffff")},
    {"SaveBody", 8, 2, 8, QColor("#2e86c1")},          {"SaveBorder", 8, 1, 8, QColor("#1b4f72")},
    {"SaveShutter", 8, 6, 3, QColor("#ecf0f1")},
};

class ToolbarImagePixel : public testing::TestWithParam<PixelCase> {};

// Every test here calls formstest::App before it makes any icon.
TEST_P(ToolbarImagePixel, HasItsColour) {
    formstest::App();
    const PixelCase& c = GetParam();
    const QImage image = platform::StandardToolbarIcon(c.image).pixmap(16, 16).toImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    const QColor actual = image.pixelColor(c.x, c.y);
    // An expected alpha of 0 checks only that the pixel is transparent, whatever its colour
    // channels hold.
    if (c.expected.alpha() == 0) {
        EXPECT_EQ(actual.alpha(), 0);
        return;
    }
    EXPECT_EQ(actual.alpha(), 255);
    // Each channel may be off by one step from the expected colour; on failure the actual colour's
    // name is printed.
    EXPECT_LE(std::abs(actual.red() - c.expected.red()), 1) << actual.name().toStdString();
    EXPECT_LE(std::abs(actual.green() - c.expected.green()), 1) << actual.name().toStdString();
    EXPECT_LE(std::abs(actual.blue() - c.expected.blue()), 1) << actual.name().toStdString();
}

// Each instance is named after its case, for example
// Icons/ToolbarImagePixel.HasItsColour/SaveBody.
INSTANTIATE_TEST_SUITE_P(Icons, ToolbarImagePixel, testing::ValuesIn(kPixels),
                         [](const testing::TestParamInfo<PixelCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PaintedIcon, TheStandardToolbarImagesExistAndDiffer) {
    formstest::App();
    std::vector<QImage> images;
    for (int index : {0, 1, 2, 6, 7, 8}) {
        const QIcon icon = platform::StandardToolbarIcon(index);
        ASSERT_FALSE(icon.isNull()) << index;
        const QImage image = icon.pixmap(16, 16).toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += image.pixelColor(x, y).alpha() > 128 ? 1 : 0;
        EXPECT_GT(opaque, 30) << "image " << index << " draws something";
        // Each image is compared with all earlier ones, so no two of the six may be equal.
        for (const QImage& other : images)
            EXPECT_NE(image, other) << "image " << index;
        images.push_back(image);
    }
    for (int index : {-1, 3, 4, 5, 9})
        EXPECT_TRUE(platform::StandardToolbarIcon(index).isNull()) << index;
}

// Fills x 0 to 4 and y 0 to 8 in the units of an 8-unit picture, which is its left half.
void PaintLeftHalfRed(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, 4, 8), QColor(255, 0, 0));
}

TEST(PaintedIcon, ScalesItsUnitsToEverySize) {
    formstest::App();
    // An 8-unit picture whose left half is red: at 32 pixels a unit is four pixels.
    const QIcon icon = platform::PaintedIcon(&PaintLeftHalfRed, 8);
    for (int side : {16, 32, 48}) {
        const QImage image = icon.pixmap(side, side).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        // At side 32 red covers x 0 to 15, so (15, 31) must be red and (16, 0) transparent. At 16
        // the points are (7, 15) and (8, 0).
        EXPECT_EQ(image.pixelColor(side / 2 - 1, side - 1), QColor(255, 0, 0)) << side;
        EXPECT_EQ(image.pixelColor(side / 2, 0).alpha(), 0) << side;
    }
    // Either bad argument, a null callback or zero units, yields a null icon rather than an empty
    // picture.
    EXPECT_TRUE(platform::PaintedIcon(nullptr, 8).isNull());
    EXPECT_TRUE(platform::PaintedIcon(&PaintLeftHalfRed, 0).isNull());
}

} // namespace
