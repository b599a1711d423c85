/*
 * Draws a handful of tool-bar pictures with plain QPainter calls on a 16-unit square and turns
 * such painter functions into icons of several sizes. PaintedIcon renders a painter at 16, 24, 32
 * and 48 pixels through Render, which scales the painter so that unit coordinates fill the image.
 * The images are kept in a static map keyed by painter and unit count, so a later request only
 * wraps the stored images in new pixmaps. StandardToolbarIcon maps image indices to the drawing
 * functions here and passes them on with 16 units.
 */
#include "PaintedIcon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <map>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Strokes are one unit wide and sit on half units, so that they cover whole pixels at 16 pixels.
QPen Stroke(const char* color, qreal width = 1, Qt::PenJoinStyle join = Qt::MiterJoin) {
    // Flat caps end a line exactly at its end point; square caps would add half the width at each
    // end.
    return QPen(QColor(color), width, Qt::SolidLine, Qt::FlatCap, join);
}

// A null stroke draws the box without an outline; a radius of 0 gives square corners.
void Box(QPainter& p, QRectF box, const char* fill, const char* stroke, qreal radius = 0) {
    p.setBrush(QColor(fill));
    p.setPen(stroke != nullptr ? Stroke(stroke) : QPen(Qt::NoPen));
    p.drawRoundedRect(box, radius, radius);
}

// Only the pen is set, because lines ignore the brush, so a brush left by an earlier call does no
// harm.
void Lines(QPainter& p, const char* stroke, std::initializer_list<QLineF> lines) {
    p.setPen(Stroke(stroke));
    for (const QLineF& line : lines)
        p.drawLine(line);
}

// Outlines use round joins, so sharp polygon corners do not grow mitre spikes past the shape.
void Shape(QPainter& p, std::initializer_list<QPointF> points, const char* fill,
           const char* stroke = nullptr) {
    p.setBrush(QColor(fill));
    p.setPen(stroke != nullptr ? Stroke(stroke, 1, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.drawPolygon(points.begin(), static_cast<int>(points.size()));
}

void Cut(QPainter& p) {
    Shape(p, {{5.6, 10.6}, {11.2, 1.5}, {12.1, 2.2}, {7.1, 11.2}}, "#5d6d7e");
    Shape(p, {{10.4, 10.6}, {4.8, 1.5}, {3.9, 2.2}, {8.9, 11.2}}, "#85929e");
    // The blades left a filled brush behind; without clearing it the two handle rings would be
    // drawn as solid discs.
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke("#c0392b", 1.4));
    p.drawEllipse(QPointF(4.5, 12.5), 2.2, 2.2);
    p.drawEllipse(QPointF(11.5, 12.5), 2.2, 2.2);
    // The pivot dot gets no outline, so it stays exactly 1.6 units across.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#2c3e50"));
    p.drawEllipse(QPointF(8, 7.6), 0.8, 0.8);
}

void Copy(QPainter& p) {
    // The second sheet is drawn after the first with a white fill, so it hides the lower right of
    // the sheet behind it.
    Box(p, {1.5, 1.5, 8, 10}, "#ffffff", "#34495e");
    Lines(p, "#95a5a6", {{3.5, 4.5, 7.5, 4.5}, {3.5, 6.5, 7.5, 6.5}});
    Box(p, {6.5, 4.5, 8, 10}, "#ffffff", "#34495e");
    Lines(p, "#7f8c8d", {{8.5, 7.5, 12.5, 7.5}, {8.5, 9.5, 12.5, 9.5}, {8.5, 11.5, 11.5, 11.5}});
}

void Paste(QPainter& p) {
    Box(p, {1.5, 2.5, 10, 12}, "#ca8a3c", "#7e5109", 1);
    Box(p, {4.5, 1.5, 4, 2.5}, "#bdc3c7", "#566573");
    Box(p, {6.5, 6.5, 8, 8.5}, "#ffffff", "#34495e");
    Lines(p, "#7f8c8d", {{8.5, 9, 12.5, 9}, {8.5, 11, 12.5, 11}, {8.5, 13, 11.5, 13}});
}

void New(QPainter& p) {
    Shape(p, {{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}}, "#ffffff", "#34495e");
    // The folded corner: filled as a triangle, stroked on its two inner edges.
    Shape(p, {{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}, "#d5dbdb");
    // The path is left open, so only the two inner edges are stroked; a closed polygon would also
    // stroke the diagonal.
    QPainterPath fold({9.5, 1.5});
    fold.lineTo(9.5, 4.5);
    fold.lineTo(12.5, 4.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke("#34495e", 1, Qt::RoundJoin));
    p.drawPath(fold);
    p.setBrush(QColor("#f4d03f"));
    p.setPen(Stroke("#b7950b", 0.8));
    p.drawEllipse(QPointF(12, 12), 2.6, 2.6);
}

void Open(QPainter& p) {
    // The back of the folder with its tab comes first, then the lighter front flap is drawn over
    // it, slanted to suggest depth.
    Shape(p, {{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}, "#d4ac0d", "#9a7d0a");
    Shape(p, {{1.5, 13.5}, {3.7, 7.5}, {15.5, 7.5}, {13.5, 13.5}}, "#f7dc6f", "#9a7d0a");
}

void Save(QPainter& p) {
    Box(p, {1.5, 1.5, 13, 13}, "#2e86c1", "#1b4f72", 1);
    Box(p, {4, 1.5, 7.5, 5}, "#ecf0f1", "#1b4f72");
    Box(p, {8.7, 2.5, 1.6, 3}, "#1b4f72", nullptr);
    Box(p, {3.5, 9, 9, 5.5}, "#ffffff", "#1b4f72");
}

// With 16 units and a side of 24 the scale is 1.5, so the centre at 8 units lands on pixel 12. The
// fill is needed because a new QImage holds undefined pixels.
QImage Render(IconPainter paint, int units, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(side) / units, qreal(side) / units);
    paint(painter);
    return image;
}

} // namespace

QIcon PaintedIcon(IconPainter paint, int units) {
    // This is checked before the cache and Render are reached; with 0 units Render would divide by
    // zero.
    if (paint == nullptr || units <= 0)
        return QIcon();
    // Every window start shows the same few icons; images (unlike pixmaps) may outlive the
    // application object, so they are what is kept.
    static std::map<std::pair<IconPainter, int>, std::vector<QImage>> rendered;
    // The same painter asked for with a different unit count gets its own entry and its own
    // renderings.
    auto found = rendered.find({paint, units});
    if (found == rendered.end()) {
        std::vector<QImage> images;
        for (int side : {16, 24, 32, 48})
            images.push_back(Render(paint, units, side));
        found = rendered.emplace(std::pair{paint, units}, std::move(images)).first;
    }
    QIcon icon;
    // Each call builds new pixmaps from the kept images, so returned icons share no pixmaps with
    // one another.
    for (const QImage& image : found->second)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QIcon StandardToolbarIcon(int imageIndex) {
    // Indices 3 to 5 and any others without an entry give a null icon.
    static const std::map<int, IconPainter> kImages = {
        {0, &Cut}, {1, &Copy}, {2, &Paste}, {6, &New}, {7, &Open}, {8, &Save},
    };
    const auto found = kImages.find(imageIndex);
    return found != kImages.end() ? PaintedIcon(found->second, 16) : QIcon();
}

} // namespace platform
