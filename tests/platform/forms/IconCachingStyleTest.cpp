/*
 * Checks that the application's style is an IconCachingStyle over a base style. The icons it hands
 * out, whether first or repeated, must draw the same as the base style's. They must also be kept
 * apart by layout direction, whether the direction comes from the application or from a style
 * option.
 */
#include "FormsTestSupport.h"

#include "platform/forms/IconCachingStyle.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

namespace {

QImage ImageOf(const QIcon& icon) {
    // Icons are compared by their pixels at a fixed 16x16 size in one format, so two QIcon objects
    // count as equal when they draw the same.
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

const platform::IconCachingStyle* AppStyle() {
    formstest::App();
    // Calling App first makes sure the application and its style exist. The cast yields null if
    // the installed style is of another class, which the first test asserts against.
    return dynamic_cast<const platform::IconCachingStyle*>(QApplication::style());
}

TEST(IconCachingStyle, IsTheApplicationsStyle) {
    ASSERT_NE(AppStyle(), nullptr);
    EXPECT_NE(AppStyle()->baseStyle(), nullptr);
}

TEST(IconCachingStyle, GivesTheBaseStylesIconsAgainAndAgain) {
    const platform::IconCachingStyle* style = AppStyle();
    ASSERT_NE(style, nullptr);
    for (QStyle::StandardPixmap icon :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton, QStyle::SP_ArrowForward}) {
        SCOPED_TRACE(static_cast<int>(icon));
        const QImage expected = ImageOf(style->baseStyle()->standardIcon(icon));
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(ImageOf(style->standardIcon(icon)), expected);
        // The second request must still match the base style, whatever the style kept from the
        // first one.
        EXPECT_EQ(ImageOf(style->standardIcon(icon)), expected) << "asked a second time";
    }
}

// Overflow buttons and arrows point the other way when the application runs right to left; the
// icon asked for in one direction must not be handed out in the other.
TEST(IconCachingStyle, KeepsTheDirectionsApart) {
    const platform::IconCachingStyle* style = AppStyle();
    ASSERT_NE(style, nullptr);
    const QStyle::StandardPixmap icon = QStyle::SP_ToolBarHorizontalExtensionButton;
    struct RestoreDirection {
        // Resets the direction to left to right even when an assertion ends the test early, so
        // later tests start from the default.
        ~RestoreDirection() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }
    } restore;

    const QImage leftToRight = ImageOf(style->standardIcon(icon));
    EXPECT_EQ(leftToRight, ImageOf(style->baseStyle()->standardIcon(icon)));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage rightToLeft = ImageOf(style->standardIcon(icon));
    EXPECT_EQ(rightToLeft, ImageOf(style->baseStyle()->standardIcon(icon)));
    EXPECT_NE(rightToLeft, leftToRight);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(ImageOf(style->standardIcon(icon)), leftToRight);

    // A tool bar asks with a plain option that carries its own direction.
    QStyleOption option;
    option.direction = Qt::LeftToRight;
    EXPECT_EQ(ImageOf(style->standardIcon(icon, &option)), leftToRight);
    option.direction = Qt::RightToLeft;
    EXPECT_EQ(ImageOf(style->standardIcon(icon, &option)), rightToLeft);
    EXPECT_EQ(ImageOf(style->baseStyle()->standardIcon(icon, &option)), rightToLeft);
}

} // namespace
