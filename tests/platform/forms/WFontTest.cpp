/*
 * Tests that WFont turns a description of the form points, face and optional styles into Qt fonts.
 * The tests check the parsed point size, a pixel height of points times 96 over 72 rounded, the
 * face mapped to an installed family or kept, and the bold, italic and underline flags. DeviceFont
 * and ScreenFont are both checked, and the ScreenFont heights hold only on a 96-dpi primary
 * screen. Fonts and screens need an application object, so the suites create one before any font
 * is resolved.
 */
#include "platform/forms/WFont.h"
#include "DialogTestSupport.h"
#include "tests/NamedCase.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using testsupport::PrintTo;

// One row of the parameterised suite: a test name, the description given to WFont, and the point
// size, family, bold flag and pixel height it must give.
struct FontCase {
    const char* name;
    const char* description;
    int points;
    const char* family;
    bool bold;
    // Worked example: 50 points give 50 * 96 / 72 = 66.67, so the expected height is 67 and not a
    // truncated 66.
    int height; // points * 96 / 72, rounded
};

class FontSizes : public testing::TestWithParam<FontCase> {
  protected:
    // QScreen and font resolution need an application, and it must exist before the first case
    // runs.
    static void SetUpTestSuite() { dialogtest::EnsureApplication(); }
};

TEST_P(FontSizes, DeviceFontHasTheScreenHeightInDeviceUnitsAndTheSubstitutedFace) {
    const FontCase& c = GetParam();
    const WFont font(c.description);
    EXPECT_EQ(font.Description().points, c.points);
    // DeviceHeight and the pixel size of DeviceFont must agree, so both come from the same
    // point-to-pixel conversion.
    EXPECT_EQ(font.DeviceHeight(), c.height);
    const QFont device = font.DeviceFont();
    EXPECT_EQ(device.pixelSize(), c.height);
    EXPECT_EQ(device.family().toStdString(), c.family);
    EXPECT_EQ(device.bold(), c.bold);
}

TEST_P(FontSizes, ScreenFontOnA96DpiScreenHasTheSameHeight) {
    const FontCase& c = GetParam();
    // The expected heights assume 96 dpi, so on another screen the test stops here instead of
    // comparing heights that could not match.
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    const QFont screen = WFont(c.description).ScreenFont();
    EXPECT_EQ(screen.pixelSize(), c.height);
    EXPECT_EQ(screen.family().toStdString(), c.family);
}

// The lambda makes each case's name the test suffix, so names must be unique identifiers.
// TinyBufferFont checks the low end: 2 points give 2.67, which rounds to 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontSizes,
    testing::Values(FontCase{"TitleOfTurnCards", "100.Arial", 100, "Liberation Sans", false, 133},
                    FontCase{"BodyOfTurnCardsRoundsUp", "50.Arial", 50, "Liberation Sans", false, 67},
                    FontCase{"ResultTable", "60.Arial", 60, "Liberation Sans", false, 80},
                    FontCase{"ClosingText", "80.Arial", 80, "Liberation Sans", false, 107},
                    FontCase{"MemberLine", "40.Arial", 40, "Liberation Sans", false, 53},
                    FontCase{"DialogFont", "8.MS Sans Serif", 8, "Liberation Sans", false, 11},
                    FontCase{"BoldLabel", "12.Arial.Bold", 12, "Liberation Sans", true, 16},
                    FontCase{"FixedWidthResult", "10.Courier New", 10, "Liberation Mono", false, 13},
                    FontCase{"TinyBufferFont", "2.Arial", 2, "Liberation Sans", false, 3},
                    FontCase{"OtherFaceStays", "9.DejaVu Serif", 9, "DejaVu Serif", false, 12}),
    [](const testing::TestParamInfo<FontCase>& info) { return info.param.name; });

// QFontInfo reports the family that was actually matched, not the one requested, so this fails
// when the substituted faces are not installed.
TEST(Font, TheSubstitutedFacesAreInstalledAndResolve) {
    dialogtest::EnsureApplication();
    EXPECT_EQ(QFontInfo(WFont("10.Arial").DeviceFont()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(WFont("10.Courier New").DeviceFont()).family(), QStringLiteral("Liberation Mono"));
}

TEST(Font, ASizeOnlyDescriptionKeepsTheFace) {
    WFont font("10.Courier New");
    // A size-only description changes the size and keeps the face set before: 6 points give 6 * 96
    // / 72 = 8 pixels exactly.
    EXPECT_TRUE(font.Create("6."));
    EXPECT_EQ(font.Description().points, 6);
    EXPECT_EQ(font.Description().faceName, "Courier New");
    EXPECT_EQ(font.DeviceHeight(), 8);
}

TEST(Font, AnEmptyDescriptionIsRefused) {
    WFont font;
    // The same object then accepts a valid description, so a refused description leaves the font
    // usable.
    EXPECT_FALSE(font.Create(""));
    EXPECT_TRUE(font.Create("10.Arial"));
}

TEST(Font, StylesReachTheQtFont) {
    dialogtest::EnsureApplication();
    const QFont font = WFont("12.Arial.Italic.Underline").DeviceFont();
    EXPECT_TRUE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.bold());
}

// The dialog font's stand-in is drawn narrower, so that a template text laid out for it fits: the
// non-appearance panel's first text takes two lines of its 258-pixel label, as the template has it.
TEST(WFontTest, TheDialogFontIsDrawnNarrowerThanArialAtTheSameHeight) {
    dialogtest::EnsureApplication();
    const QFont dialog = WFont("8.MS Sans Serif").ScreenFont();
    const QFont arial = WFont("8.Arial").ScreenFont();
    // The dialog face is drawn at stretch 92 while keeping the pixel size of the other face at 8
    // points.
    EXPECT_EQ(dialog.stretch(), 92);
    EXPECT_EQ(dialog.pixelSize(), arial.pixelSize());
    EXPECT_EQ(arial.stretch(), 100);
    // An Arial control in a dialog keeps Arial's widths: the stretch is no inherited setting.
    QWidget dialogWindow;
    dialogWindow.setFont(dialog);
    QWidget control(&dialogWindow);
    control.setFont(arial);
    EXPECT_EQ(control.font().stretch(), 100);
    const QString text = QString::fromUtf8("Für den Fall, dass eine Mannschaft nicht rechtzeitig angetreten "
                                           "ist, haben Sie nachfolgende Möglichkeiten:");
    // 2 * 258 = 516 pixels is the width of two lines of the label.
    EXPECT_GT(QFontMetrics(arial).horizontalAdvance(text), 2 * 258) << "Arial's widths need a third line";
    // The 30-pixel margin keeps the text within two lines even if the measured widths differ a
    // little.
    EXPECT_LT(QFontMetrics(dialog).horizontalAdvance(text), 2 * 258 - 30);
}

} // namespace
