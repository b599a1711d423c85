#include "WFont.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

QFont MakeFont(const platform::FontDescription& description, int pixelSize) {
    const std::string face = description.SubstituteFace();
    QFont font(QString::fromStdString(face));
    // The style hint picks a sensible fallback on a machine without the Liberation fonts.
    font.setStyleHint(face == "Liberation Mono" ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    font.setBold(description.bold);
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    return font;
}

double ScreenLogicalDpi() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->logicalDotsPerInch();
    }
    return 96.0;
}

} // namespace

bool WFont::Create(const WString& description) {
    // A description with only a size keeps the face this font had.
    description_ = platform::ParseFontDescription(description, description_.faceName);
    return !description.IsEmpty();
}

int WFont::DeviceHeight() const {
    // Windows rounds (MulDiv), so "50.Arial" is 67 units high, not 66.
    return (description_.points * 96 + 36) / 72;
}

QFont WFont::ScreenFont() const {
    const double pixels = description_.points * ScreenLogicalDpi() / 72.0;
    QFont font = MakeFont(description_, static_cast<int>(std::lround(pixels)));
    // Liberation Sans has Arial's widths, and the dialog templates were laid out in the narrower
    // MS Sans Serif: its stand-in is drawn narrower, at the same height, so the texts fit as laid out.
    // Set either way: a widget's font inherits what it leaves unset from the dialog font.
    font.setStretch(description_.faceName == "MS Sans Serif" ? kDialogFontStretch : int(QFont::Unstretched));
    return font;
}

QFont WFont::DeviceFont() const {
    return MakeFont(description_, DeviceHeight());
}
