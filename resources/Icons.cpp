#include "platform/forms/Resources.h"

#include <QColor>
#include <QPainter>

namespace {

// The program icon on 32 units: an ice stock seen from the side, on a lane.
void PaintStock(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto fill = [&painter](const char* color) { painter.setBrush(QColor(color)); };
    fill("#bfe3f2");
    painter.drawRect(QRectF(0, 26, 32, 6));
    fill("#2a5d9f");
    painter.drawEllipse(QPointF(16, 22), 13, 5);
    painter.drawRect(QRectF(3, 16, 26, 6));
    fill("#4f86cf");
    painter.drawEllipse(QPointF(16, 16), 13, 5);
    fill("#7a4a1d");
    painter.drawRect(QRectF(14, 4, 4, 12));
    fill("#a8682a");
    painter.drawEllipse(QPointF(16, 5), 4, 2.5);
}

const platform::ResourceRegistration kIcon101{platform::IconResource{"#101", &PaintStock, 32}};

} // namespace
