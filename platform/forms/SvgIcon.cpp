/*
 * Renders a small subset of SVG with QPainter and builds tool-bar icons from it. RenderSvg reads
 * the document with QXmlStreamReader, keeps a stack of inherited styles that grows at each start
 * tag and shrinks at each end tag, sets up the view-box transform at the first svg element, and
 * turns path, rect, circle, ellipse, line, polyline and polygon elements into painter paths, which
 * DrawShape fills and strokes. IconFromSvg renders each distinct document once at four sizes and
 * keeps the images. StandardToolbarIcon maps image indices to files in the Qt resource system and
 * loads them through SvgSource.
 */
#include "SvgIcon.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <vector>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper sits at global scope.
static void InitIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace platform {

namespace {

// The defaults are SVG's initial values: black fill, no stroke, width 1, butt caps, mitre joins
// and the nonzero fill rule.
struct Style {
    QString fill = QStringLiteral("black");
    QString stroke = QStringLiteral("none");
    double strokeWidth = 1.0;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    Qt::FillRule fillRule = Qt::WindingFill;
    double opacity = 1.0;
    double fillOpacity = 1.0;
    double strokeOpacity = 1.0;
};

// A "px" suffix is removed, so "2px" gives 2. Other units such as "50%" or "1em" fail to convert
// and give the fallback.
double ToNumber(const QString& text, double fallback) {
    bool ok = false;
    QString trimmed = text.trimmed();
    if (trimmed.endsWith(QLatin1String("px")))
        trimmed.chop(2);
    const double value = trimmed.toDouble(&ok);
    return ok ? value : fallback;
}

// Unknown property names are ignored. An unreadable stroke width keeps the inherited width, and an
// unreadable opacity resets it to 1.
void ApplyProperty(Style& style, const QString& name, const QString& value) {
    const QString v = value.trimmed();
    if (name == QLatin1String("fill"))
        style.fill = v;
    else if (name == QLatin1String("stroke"))
        style.stroke = v;
    else if (name == QLatin1String("stroke-width"))
        style.strokeWidth = ToNumber(v, style.strokeWidth);
    else if (name == QLatin1String("stroke-linecap"))
        style.cap = v == QLatin1String("round")    ? Qt::RoundCap
                    : v == QLatin1String("square") ? Qt::SquareCap
                                                   : Qt::FlatCap;
    else if (name == QLatin1String("stroke-linejoin"))
        style.join = v == QLatin1String("round")   ? Qt::RoundJoin
                     : v == QLatin1String("bevel") ? Qt::BevelJoin
                                                   : Qt::MiterJoin;
    else if (name == QLatin1String("fill-rule"))
        style.fillRule = v == QLatin1String("evenodd") ? Qt::OddEvenFill : Qt::WindingFill;
    else if (name == QLatin1String("opacity"))
        style.opacity = ToNumber(v, 1.0);
    else if (name == QLatin1String("fill-opacity"))
        style.fillOpacity = ToNumber(v, 1.0);
    else if (name == QLatin1String("stroke-opacity"))
        style.strokeOpacity = ToNumber(v, 1.0);
}

// The style arrives by value as the parent's style, so any property not named here stays
// inherited.
Style StyleOf(const QXmlStreamAttributes& attributes, Style style) {
    static const char* const kNames[] = {"fill",           "stroke",          "stroke-width",
                                         "stroke-linecap", "stroke-linejoin", "fill-rule",
                                         "opacity",        "fill-opacity",    "stroke-opacity"};
    for (const char* name : kNames)
        if (attributes.hasAttribute(QLatin1String(name)))
            ApplyProperty(style, QLatin1String(name), attributes.value(QLatin1String(name)).toString());
    // Declarations in style="" win over the attributes, as in SVG.
    const QString inlineStyle = attributes.value(QLatin1String("style")).toString();
    for (const QString& declaration : inlineStyle.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        // A declaration without a colon, or with the colon first, is skipped.
        if (colon > 0)
            ApplyProperty(style, declaration.left(colon).trimmed(), declaration.mid(colon + 1));
    }
    return style;
}

bool ToColor(const QString& text, double opacity, QColor& color) {
    if (text.isEmpty() || text == QLatin1String("none"))
        return false;
    // currentColor is taken as black. Values such as "url(#g)" give an invalid colour, and the
    // shape part is then not painted.
    color = text == QLatin1String("currentColor") ? QColor(Qt::black) : QColor(text);
    if (!color.isValid())
        return false;
    // The opacity multiplies the colour's own alpha: an opaque colour with opacity 0.5 and
    // fill-opacity 0.5 is filled at alpha 0.25.
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return true;
}

// Reads the numbers of a path or points attribute: separators are blanks and commas, a sign or a
// second dot also starts a new number.
class NumberReader {
  public:
    // Only a reference is kept, so the string must outlive the reader.
    explicit NumberReader(const QString& text) : text_(text) {}

    bool AtNumber() {
        SkipSeparators();
        if (pos_ >= text_.size())
            return false;
        const QChar c = text_[pos_];
        return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
    }

    // Reading "10-5" gives 10, then -5. Reading "1.5.5" gives 1.5, then .5, because a second dot
    // ends the number. On false the position may already have moved past a bad token such as a
    // lone "-".
    bool Next(double& value) {
        if (!AtNumber())
            return false;
        const qsizetype start = pos_;
        if (text_[pos_] == QLatin1Char('-') || text_[pos_] == QLatin1Char('+'))
            ++pos_;
        bool dot = false;
        while (pos_ < text_.size()) {
            const QChar c = text_[pos_];
            if (c.isDigit()) {
                ++pos_;
            } else if (c == QLatin1Char('.') && !dot) {
                dot = true;
                ++pos_;
            } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && pos_ + 1 < text_.size()) {
                ++pos_;
                if (text_[pos_] == QLatin1Char('-') || text_[pos_] == QLatin1Char('+'))
                    ++pos_;
            } else {
                break;
            }
        }
        bool ok = false;
        value = text_.mid(start, pos_ - start).toDouble(&ok);
        return ok;
    }

    // The next command letter, or 0 at the end.
    QChar NextCommand() {
        // A character that is neither a number start nor a letter is not consumed, so the caller
        // sees a null command and stops.
        SkipSeparators();
        if (pos_ >= text_.size())
            return QChar();
        const QChar c = text_[pos_];
        if (c.isLetter()) {
            ++pos_;
            return c;
        }
        return QChar();
    }

    bool AtEnd() {
        SkipSeparators();
        return pos_ >= text_.size();
    }

  private:
    void SkipSeparators() {
        while (pos_ < text_.size() && (text_[pos_].isSpace() || text_[pos_] == QLatin1Char(',')))
            ++pos_;
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

// Numbers that follow without a new letter repeat the last command, as SVG allows. Parsing stops
// at the first malformed command, and the path built so far is returned.
QPainterPath ParsePathData(const QString& data) {
    QPainterPath path;
    NumberReader reader(data);
    QPointF current, start, lastControl;
    QChar command, previous;
    while (!reader.AtEnd()) {
        if (!reader.AtNumber()) {
            // Data that begins with a number leaves the command null; op is then 0, so the default
            // case ends parsing.
            command = reader.NextCommand();
            if (command.isNull())
                break;
        }
        const bool relative = command.isLower();
        // The origin is taken afresh for each repetition, so each pair in "l 1 0 1 0" moves on
        // from the point the previous pair reached.
        const QPointF origin = relative ? current : QPointF();
        double v[6];
        auto read = [&](int count) {
            for (int i = 0; i < count; ++i)
                if (!reader.Next(v[i]))
                    return false;
            return true;
        };
        const char op = static_cast<char>(command.toUpper().toLatin1());
        bool ok = true;
        switch (op) {
        case 'M':
            if ((ok = read(2))) {
                current = origin + QPointF(v[0], v[1]);
                path.moveTo(current);
                start = current;
                // Further pairs after a move are lines.
                command = relative ? QLatin1Char('l') : QLatin1Char('L');
            }
            break;
        case 'L':
            if ((ok = read(2))) {
                current = origin + QPointF(v[0], v[1]);
                path.lineTo(current);
            }
            break;
        case 'H':
            if ((ok = read(1))) {
                current.setX(relative ? current.x() + v[0] : v[0]);
                path.lineTo(current);
            }
            break;
        case 'V':
            if ((ok = read(1))) {
                current.setY(relative ? current.y() + v[0] : v[0]);
                path.lineTo(current);
            }
            break;
        case 'C':
            if ((ok = read(6))) {
                const QPointF c1 = origin + QPointF(v[0], v[1]);
                // The second control point is kept so that a following S can mirror it.
                lastControl = origin + QPointF(v[2], v[3]);
                current = origin + QPointF(v[4], v[5]);
                path.cubicTo(c1, lastControl, current);
            }
            break;
        case 'S':
            if ((ok = read(4))) {
                const QChar p = previous.toUpper();
                // With current (10, 10) and lastControl (8, 6) the mirrored first control point is
                // (12, 14); after any other command the first control point is current itself.
                const QPointF c1 =
                    (p == QLatin1Char('C') || p == QLatin1Char('S')) ? 2 * current - lastControl : current;
                lastControl = origin + QPointF(v[0], v[1]);
                current = origin + QPointF(v[2], v[3]);
                path.cubicTo(c1, lastControl, current);
            }
            break;
        case 'Q':
            if ((ok = read(4))) {
                lastControl = origin + QPointF(v[0], v[1]);
                current = origin + QPointF(v[2], v[3]);
                path.quadTo(lastControl, current);
            }
            break;
        case 'T':
            if ((ok = read(2))) {
                const QChar p = previous.toUpper();
                // The control point is mirrored the same way as for S, and is kept for a following
                // T.
                lastControl =
                    (p == QLatin1Char('Q') || p == QLatin1Char('T')) ? 2 * current - lastControl : current;
                current = origin + QPointF(v[0], v[1]);
                path.quadTo(lastControl, current);
            }
            break;
        case 'A': {
            // rx ry rotation large-arc sweep x y: only the end point is used.
            double y = 0;
            // An arc is replaced by a straight line to its end point; its radii, rotation and
            // flags are read and dropped.
            if ((ok = read(6) && reader.Next(y))) {
                current = origin + QPointF(v[5], y);
                path.lineTo(current);
            }
            break;
        }
        case 'Z':
            path.closeSubpath();
            // After Z the current point returns to the start of the subpath, so a following
            // relative command starts from there.
            current = start;
            break;
        default:
            ok = false;
            break;
        }
        if (!ok)
            break;
        previous = command;
        // The command is cleared, so numbers after Z with no new letter end parsing rather than
        // repeat Z.
        if (op == 'Z')
            command = QChar();
    }
    return path;
}

QPolygonF ParsePoints(const QString& data) {
    QPolygonF polygon;
    NumberReader reader(data);
    double x = 0, y = 0;
    // A trailing odd number has no partner and is dropped.
    while (reader.Next(x) && reader.Next(y))
        polygon << QPointF(x, y);
    return polygon;
}

double Attribute(const QXmlStreamAttributes& attributes, const char* name, double fallback = 0.0) {
    // A missing attribute reads as an empty string, which fails to convert and gives the fallback.
    return ToNumber(attributes.value(QLatin1String(name)).toString(), fallback);
}

void DrawShape(QPainter& painter, const QPainterPath& shape, const Style& style, bool fillable) {
    QColor color;
    // The fill rule is set on a copy, leaving the caller's path unchanged.
    QPainterPath path = shape;
    path.setFillRule(style.fillRule);
    // Filling comes before stroking, so the stroke is drawn on top. Lines are never filled.
    if (fillable && ToColor(style.fill, style.opacity * style.fillOpacity, color))
        painter.fillPath(path, color);
    if (ToColor(style.stroke, style.opacity * style.strokeOpacity, color) && style.strokeWidth > 0) {
        QPen pen(color, style.strokeWidth, Qt::SolidLine, style.cap, style.join);
        painter.strokePath(path, pen);
    }
}

} // namespace

QImage RenderSvg(const QByteArray& svg, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An empty size gives the transparent image without parsing the document.
    if (size.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QXmlStreamReader xml(svg);
    // The stack starts with the default style, which the guard below never pops, so styles.back()
    // is always valid.
    std::vector<Style> styles{Style()};
    bool sawRoot = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Every start tag pushes a style, even for skipped elements, so each end tag pops
            // exactly the style its element pushed.
            if (styles.size() > 1)
                styles.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView name = xml.name();
        const Style style = StyleOf(attributes, styles.back());
        styles.push_back(style);

        // Only the first svg element sets the transform; a nested svg element falls through to the
        // skip branch below.
        if (name == QLatin1String("svg") && !sawRoot) {
            sawRoot = true;
            QRectF box;
            const QStringList viewBox =
                attributes.value(QLatin1String("viewBox"))
                    .toString()
                    .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
            // With viewBox "0 0 24 24" at 16 pixels the scale is 16/24; a 32 by 16 box at 48
            // pixels is scaled by 1.5 to 48 by 24 and moved 12 pixels down to centre it.
            if (viewBox.size() == 4)
                box = QRectF(ToNumber(viewBox[0], 0), ToNumber(viewBox[1], 0), ToNumber(viewBox[2], 0),
                             ToNumber(viewBox[3], 0));
            else
                box = QRectF(0, 0, Attribute(attributes, "width", size.width()),
                             Attribute(attributes, "height", size.height()));
            // A box of zero or negative size cannot be scaled, so the image is returned blank.
            if (box.width() <= 0 || box.height() <= 0)
                return image;
            const double scale = std::min(size.width() / box.width(), size.height() / box.height());
            painter.translate((size.width() - box.width() * scale) / 2,
                              (size.height() - box.height() * scale) / 2);
            painter.scale(scale, scale);
            painter.translate(-box.x(), -box.y());
            continue;
        }
        QPainterPath shape;
        bool fillable = true;
        if (name == QLatin1String("path")) {
            shape = ParsePathData(attributes.value(QLatin1String("d")).toString());
        } else if (name == QLatin1String("rect")) {
            // rx falls back to ry and ry to rx; with both missing the corners are square.
            const double rx = Attribute(attributes, "rx", Attribute(attributes, "ry"));
            const double ry = Attribute(attributes, "ry", rx);
            shape.addRoundedRect(QRectF(Attribute(attributes, "x"), Attribute(attributes, "y"),
                                        Attribute(attributes, "width"), Attribute(attributes, "height")),
                                 rx, ry);
        } else if (name == QLatin1String("circle")) {
            const double r = Attribute(attributes, "r");
            shape.addEllipse(QPointF(Attribute(attributes, "cx"), Attribute(attributes, "cy")), r, r);
        } else if (name == QLatin1String("ellipse")) {
            shape.addEllipse(QPointF(Attribute(attributes, "cx"), Attribute(attributes, "cy")),
                             Attribute(attributes, "rx"), Attribute(attributes, "ry"));
        } else if (name == QLatin1String("line")) {
            shape.moveTo(Attribute(attributes, "x1"), Attribute(attributes, "y1"));
            shape.lineTo(Attribute(attributes, "x2"), Attribute(attributes, "y2"));
            fillable = false;
        } else if (name == QLatin1String("polyline") || name == QLatin1String("polygon")) {
            const QPolygonF points = ParsePoints(attributes.value(QLatin1String("points")).toString());
            // An empty point list leaves the shape empty, and DrawShape then paints nothing.
            if (!points.isEmpty()) {
                shape.addPolygon(points);
                if (name == QLatin1String("polygon"))
                    shape.closeSubpath();
            }
        } else {
            continue;
        }
        // Shapes before the root svg element are skipped, because no transform has been set up for
        // them yet.
        if (sawRoot)
            DrawShape(painter, shape, style, fillable);
    }
    return image;
}

QByteArray SvgSource(const char* svgOrResourcePath) {
    if (svgOrResourcePath == nullptr)
        return QByteArray();
    const QByteArray text(svgOrResourcePath);
    // Text that does not start with ":/" is taken as the SVG document itself; text that does is a
    // Qt resource path.
    if (!text.startsWith(":/"))
        return text;
    InitIconResources();
    QFile file(QString::fromUtf8(text));
    // A resource that cannot be opened gives an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QIcon IconFromSvg(const QByteArray& svg) {
    // Every window start draws the same few icons; images (unlike pixmaps) may outlive the
    // application object, so they are what is kept.
    static std::map<QByteArray, std::vector<QImage>> rendered;
    auto found = rendered.find(svg);
    if (found == rendered.end()) {
        std::vector<QImage> images;
        for (int side : {16, 24, 32, 48})
            images.push_back(RenderSvg(svg, QSize(side, side)));
        found = rendered.emplace(svg, std::move(images)).first;
    }
    QIcon icon;
    for (const QImage& image : found->second)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QIcon StandardToolbarIcon(int imageIndex) {
    // Indices 3 to 5 and any others without an entry give a null icon.
    static const std::map<int, const char*> kImages = {
        {0, ":/icons/cut.svg"}, {1, ":/icons/copy.svg"}, {2, ":/icons/paste.svg"},
        {6, ":/icons/new.svg"}, {7, ":/icons/open.svg"}, {8, ":/icons/save.svg"},
    };
    const auto found = kImages.find(imageIndex);
    if (found == kImages.end())
        return QIcon();
    const QByteArray svg = SvgSource(found->second);
    // A file that cannot be read gives a null icon and does not reach the cache.
    return svg.isEmpty() ? QIcon() : IconFromSvg(svg);
}

} // namespace platform
