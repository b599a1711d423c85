/*
 * Converts dialog-template units to pixels and reads the screen's dpi. Each axis folds its base
 * unit and the dpi scaling into one fraction for MulDiv.
 */
#include "DialogUnits.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

namespace {

// value * numerator / denominator, rounded half away from zero, in 64 bits so no product overflows.
int MulDiv(long long value, long long numerator, long long denominator) {
    const long long product = value * numerator;
    // Adding half the denominator rounds the magnitude half up. For 5 du on x at 96 dpi: product
    // 2880, (5760 + 384) / 768 = 8, so 7.5 becomes 8 and -5 du gives -8.
    const long long magnitude = (2 * (product < 0 ? -product : product) + denominator) / (2 * denominator);
    return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

} // namespace

int DialogUnitsToPixelsX(int dialogUnits, int logicalDpi) {
    // At 144 dpi, 10 du gives 10 * 864 / 384 = 22.5, which rounds to 23.
    return MulDiv(dialogUnits, 6LL * logicalDpi, 4LL * 96);
}

int DialogUnitsToPixelsY(int dialogUnits, int logicalDpi) {
    return MulDiv(dialogUnits, 13LL * logicalDpi, 8LL * 96);
}

QRect DialogRectToPixels(int x, int y, int width, int height, int logicalDpi) {
    return QRect(DialogUnitsToPixelsX(x, logicalDpi), DialogUnitsToPixelsY(y, logicalDpi),
                 DialogUnitsToPixelsX(width, logicalDpi), DialogUnitsToPixelsY(height, logicalDpi));
}

QRect ItemRectToPixels(int x, int y, int width, int height, int logicalDpi) {
    QRect pixels = DialogRectToPixels(x, y, width, height, logicalDpi);
    // setTop keeps the bottom edge, so the height shrinks: a top of -3 with height 10 becomes top
    // 0 with height 7.
    if (pixels.top() < 0)
        pixels.setTop(0);
    return pixels;
}

int ScreenLogicalDpi() {
    // primaryScreen needs a QGuiApplication; under a plain QCoreApplication or none, 96 is
    // returned.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    return 96;
}

} // namespace platform
