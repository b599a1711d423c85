/*
 * Converts the application palette's current Base colour to a WColor of red, green and blue.
 */
#include "SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

WColor SystemWindowColor() {
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    return WColor(base.red(), base.green(), base.blue());
}

} // namespace platform
