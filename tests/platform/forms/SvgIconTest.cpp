/*
 * Tests RenderSvg, which draws SVG bytes into a transparent image of the requested size. The cases
 * cover scaling from the viewBox, paths with relative commands taking their fill from a group,
 * stroke-only shapes and unreadable input. The last test checks that the standard toolbar icons
 * exist.
 */
#include "platform/forms/SvgIcon.h"

#include "FormsTestSupport.h"

#include <gtest/gtest.h>

namespace {

QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

TEST(SvgIcon, FillsARectangleScaledFromTheViewBox) {
    // An 8-unit picture drawn at 16 pixels: one unit is two pixels.
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">
        <rect x="0" y="0" width="4" height="8" fill="#ff0000"/></svg>)";
    const QImage image = platform::RenderSvg(svg, QSize(16, 16));
    EXPECT_EQ(At(image, 1, 8), QColor(255, 0, 0));
    // (6, 15) lies in the bottom row, still left of x 8, where the 4-unit rectangle ends.
    EXPECT_EQ(At(image, 6, 15), QColor(255, 0, 0));
    // x 10 is unit 5, right of the rectangle, so nothing is drawn there.
    EXPECT_EQ(At(image, 10, 8).alpha(), 0);
}

TEST(SvgIcon, DrawsPathsWithRelativeCommandsAndInheritsGroupStyle) {
    // A square from (8,8) to (16,16) written with relative moves, its fill coming from the group.
    const QByteArray svg = R"(<svg viewBox="0 0 16 16"><g fill="#0000ff">
        <path d="M8 8 h8 v8 h-8 z"/></g></svg>)";
    const QImage image = platform::RenderSvg(svg, QSize(16, 16));
    // The path draws h8, v8, h-8 from (8, 8), which closes the square from (8, 8) to (16, 16).
    EXPECT_EQ(At(image, 12, 12), QColor(0, 0, 255));
    EXPECT_EQ(At(image, 4, 4).alpha(), 0);
}

TEST(SvgIcon, StrokesWithoutFillWhenFillIsNone) {
    const QByteArray svg = R"(<svg viewBox="0 0 16 16">
        <rect x="2" y="2" width="12" height="12" style="fill:none; stroke:#00ff00; stroke-width:2"/></svg>)";
    const QImage image = platform::RenderSvg(svg, QSize(16, 16));
    // A 2-unit stroke centred on x 2 covers x 1 to 3, so pixel 2 lies wholly inside it.
    EXPECT_EQ(At(image, 2, 8), QColor(0, 255, 0)); // on the left edge of the stroke
    EXPECT_EQ(At(image, 8, 8).alpha(), 0);         // inside stays empty
}

TEST(SvgIcon, UnreadableInputGivesATransparentImage) {
    // The image keeps the requested size even for unreadable input; every pixel stays transparent.
    const QImage image = platform::RenderSvg("not svg at all <", QSize(8, 8));
    ASSERT_EQ(image.size(), QSize(8, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(At(image, x, y).alpha(), 0);
}

TEST(SvgIcon, TheStandardToolbarImagesExist) {
    formstest::App();
    for (int index : {0, 1, 2, 6, 7, 8}) {
        const QIcon icon = platform::StandardToolbarIcon(index);
        ASSERT_FALSE(icon.isNull()) << index;
        const QImage image = icon.pixmap(16, 16).toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += At(image, x, y).alpha() > 128 ? 1 : 0;
        EXPECT_GT(opaque, 30) << "image " << index << " draws something";
    }
    // Index 3 has no picture, so its icon is null.
    EXPECT_TRUE(platform::StandardToolbarIcon(3).isNull());
}

} // namespace
