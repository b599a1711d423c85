#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>

namespace platform {

// Draws the small SVG subset of the program's icons, since this Qt has no SVG module: the elements
// svg (viewBox, width, height), g, path, rect, circle, ellipse, line, polyline and polygon; the
// presentation attributes fill, stroke, stroke-width, stroke-linecap, stroke-linejoin, fill-rule,
// opacity, fill-opacity and stroke-opacity, also inside style=""; path commands M L H V C S Q T Z
// in both cases. An arc (A) is drawn as a straight line to its end point; transforms are ignored.
// The picture keeps its aspect ratio and is centred. Unreadable input gives a transparent image.
QImage RenderSvg(const QByteArray& svg, const QSize& size);

// SVG text, or the contents of a Qt resource when it starts with ":/".
QByteArray SvgSource(const char* svgOrResourcePath);

QIcon IconFromSvg(const QByteArray& svg);

// The standard tool-bar images: 0 cut, 1 copy, 2 paste, 6 new, 7 open, 8 save. Any other index
// gives a null icon.
QIcon StandardToolbarIcon(int imageIndex);

} // namespace platform
