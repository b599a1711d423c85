/*
 * Inspects a window's client area and a widget's painted pixels for tests. Problems walks the
 * shown children of the client from bottom to top and checks each one's own text room. It then
 * compares each child with the others for overlapping texts, letters hidden under a control's face
 * and controls covered by later siblings, and prefixes every message with the state. Letters and
 * covering are judged from rendered images, not only from rectangles. DarkScheme swaps the
 * application palette while an object lives, and PaintedTextOf grabs a widget and reports its
 * background, letter colour and their contrast ratio.
 */
#include "LayoutCheck.h"

#include "platform/forms/DialogBuilder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace layoutcheck {

namespace {

// Display-only items are labels, group boxes and plain QFrame objects; the exact metaObject match
// keeps QFrame subclasses such as scroll areas out. They never count as hiding a label's letters
// and are not reported as covered.
bool OnlyShows(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QGroupBox*>(widget) != nullptr ||
           widget->metaObject() == &QFrame::staticMetaObject;
}

// The object name when set, else the class name, so every message names something.
std::string NameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? std::string(widget->metaObject()->className())
                                          : widget->objectName().toStdString();
}

std::string Describe(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

std::string Describe(const QSize& s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

// The rectangle the label's text takes at the label's width (one-line labels: their own width).
QRect TextRect(const QLabel* label) {
    // A wrapping label's height is asked at its present width; a one-line label's size hint can be
    // wider than the label, which the size check in ClientProblems catches.
    const QSize needed =
        label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    return QRect(label->pos(), needed);
}

// What the widget paints over its parent, in its own coordinates: glyphs for a label (inside its
// frame), indicator and text for a check box, the whole face of a box or button.
QImage Painted(QWidget* widget) {
    // The image starts transparent and the render leaves out DrawWindowBackground, so pixels the
    // widget does not paint itself keep alpha 0. Later checks use that alpha to tell painted from
    // empty.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// What a label paints of its text: a label on a frame paints its background too, which is no letter.
QImage Letters(QLabel* label) {
    QImage image = Painted(label);
    // Only pixels exactly equal to the background colour are cleared to transparent; antialiased
    // edge pixels that mix both colours stay as letters.
    const QRgb background = label->palette().color(label->backgroundRole()).rgba();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == background)
                image.setPixel(x, y, 0);
    return image;
}

// The part of a label's text that lies under the control above it, in the client's coordinates.
QRect CoveredLetters(QLabel* label, const QImage& letters, QWidget* control) {
    // Only the part of the text rectangle inside both the label and the control is scanned, which
    // bounds the cost by that overlap.
    const QRect overlap = TextRect(label).intersected(label->geometry()).intersected(control->geometry());
    if (overlap.isEmpty())
        return {};
    const QImage face = Painted(control);
    // contentsRect leaves out the label's frame, so a frame line is not taken for a letter.
    const QRect inside = label->contentsRect().translated(label->pos());
    QRect covered;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y)
        for (int x = overlap.left(); x <= overlap.right(); ++x) {
            const QPoint at(x, y);
            // A pixel counts when both the label's letters and the control's face paint it. Each
            // image is indexed in its own widget's coordinates by subtracting that widget's
            // position, and the union of single pixels grows to their bounding rectangle.
            if (inside.contains(at) && qAlpha(letters.pixel(at - label->pos())) > 0 &&
                qAlpha(face.pixel(at - control->pos())) > 0)
                covered |= QRect(at, QSize(1, 1));
        }
    return covered;
}

// Where a button's style draws its text, and the room its text needs there.
void ButtonTextProblems(const QAbstractButton* button, std::vector<std::string>& problems) {
    if (button->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // Push-button contents by default; check boxes and radio buttons have their own contents
    // sub-elements, which leave out the indicator.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr)
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button) != nullptr)
        contents = QStyle::SE_RadioButtonContents;
    const QRect room = button->style()->subElementRect(contents, &option, button);
    // TextShowMnemonic leaves the shortcut's ampersand out of the measured width, as the button
    // draws it.
    const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (needed.width() > room.width() || needed.height() > room.height())
        problems.push_back("the text of " + NameOf(button) + " needs " + Describe(needed) + ", has " +
                           Describe(room.size()));
}

// A text box shows one line of its font between its frame's edges.
void LineEditProblems(const QLineEdit* edit, std::vector<std::string>& problems) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    // The frame width enters the option only when the box has a frame, so a frameless box's room
    // is measured without one.
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // The box is too low when its contents rectangle is shorter than one line of its font.
    const int needed = edit->fontMetrics().height();
    if (needed > room.height())
        problems.push_back("the text of " + NameOf(edit) + " needs " + std::to_string(needed) +
                           " pixels of height, has " + std::to_string(room.height()));
}

// Content beyond a box's edge is cut when no scroll bar leads to it; a scroll bar the template asks
// to be always shown is there.
void ScrollProblems(const QAbstractScrollArea* area, std::vector<std::string>& problems) {
    // The style flags TagOf returns for the box decide which bars the template asks to keep
    // visible.
    const unsigned itemStyle = platform::TagOf(area).style;
    const struct {
        const QScrollBar* bar;
        Qt::ScrollBarPolicy policy;
        unsigned asked;
        const char* direction;
    } bars[] = {
        {area->verticalScrollBar(), area->verticalScrollBarPolicy(), platform::style::VScroll, "vertical"},
        {area->horizontalScrollBar(), area->horizontalScrollBarPolicy(), platform::style::HScroll,
         "horizontal"},
    };
    for (const auto& b : bars) {
        // A bar whose maximum exceeds its minimum has content to scroll to; with the policy
        // AlwaysOff nothing leads there.
        if (b.policy == Qt::ScrollBarAlwaysOff && b.bar->maximum() > b.bar->minimum())
            problems.push_back("the content of " + NameOf(area) + " runs past its " + b.direction +
                               " edge without a scroll bar");
        // NoHideScroll together with the direction's own flag asks for a visible bar; isVisibleTo
        // judges it against the box, whether or not the window is on screen.
        if ((itemStyle & platform::style::NoHideScroll) && (itemStyle & b.asked) && !b.bar->isVisibleTo(area))
            problems.push_back(NameOf(area) + " shows no " + b.direction +
                               " scroll bar, though its template asks for it always shown");
    }
}

void ColumnTitleProblems(const QTableView* grid, std::vector<std::string>& problems) {
    const QHeaderView* header = grid->horizontalHeader();
    if (header->isHidden() || grid->model() == nullptr)
        return;
    // PM_HeaderMargin is the space on one side of a title, so it is counted twice.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QString title = grid->model()->headerData(column, Qt::Horizontal).toString();
        const int needed = header->fontMetrics().horizontalAdvance(title) + margin;
        // Empty titles are skipped. With a metric of 4, a 70-pixel title needs 78 and is reported
        // in a 75-pixel section.
        if (!title.isEmpty() && needed > header->sectionSize(column))
            problems.push_back("the column title \"" + title.toStdString() + "\" of " + NameOf(grid) +
                               " needs " + std::to_string(needed) + " pixels, has " +
                               std::to_string(header->sectionSize(column)));
    }
}

std::vector<std::string> ClientProblems(QWidget* client) {
    std::vector<QWidget*> shown; // bottom to top
    // isHidden rather than isVisible, so a child counts as shown even while the window itself is
    // not yet on screen.
    for (QObject* child : client->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget != nullptr && !widget->isHidden())
            shown.push_back(widget);
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        QWidget* widget = shown[i];
        // A negative position puts part of the widget outside the client, where it is clipped.
        if (widget->y() < 0 || widget->x() < 0)
            problems.push_back(NameOf(widget) + " at " + Describe(widget->geometry()) +
                               " starts outside the client area, which cuts its edge");
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->text().isEmpty()) {
            const QRect text = TextRect(label);
            if (text.height() > label->height() || text.width() > label->width())
                problems.push_back(NameOf(label) + " needs " + Describe(text) + ", has " +
                                   Describe(label->geometry()));
            const QImage letters = Letters(label);
            // Every other shown widget is tried against this label's text rectangle; a pair of
            // label texts is reported only once, from the lower of the two (j > i).
            for (std::size_t j = 0; j < shown.size(); ++j) {
                QWidget* other = shown[j];
                if (j == i || !text.intersects(other->geometry()))
                    continue;
                const auto* otherLabel = qobject_cast<const QLabel*>(other);
                if (otherLabel != nullptr && j > i && !otherLabel->text().isEmpty() &&
                    text.intersects(TextRect(otherLabel)))
                    problems.push_back("texts of " + NameOf(label) + " at " + Describe(text) + " and " +
                                       NameOf(other) + " at " + Describe(TextRect(otherLabel)) + " overlap");
                // A display-only neighbour paints no face that could hide letters.
                if (OnlyShows(other))
                    continue;
                // Letters under a control's face are lost, whichever of the two lies on top.
                const QRect covered = CoveredLetters(label, letters, other);
                if (covered.isEmpty())
                    continue;
                // The wording follows the label: a one-line text runs into the control, a wrapped
                // one is covered by it.
                if (!label->wordWrap())
                    problems.push_back(NameOf(label) + " runs into " + NameOf(other) + " at " +
                                       Describe(covered));
                else
                    problems.push_back(NameOf(other) + " covers letters of " + NameOf(label) + " at " +
                                       Describe(covered));
            }
        }
        // The type checks are independent, so one widget can collect several: a table view is also
        // a scroll area and gets both the scroll and the column-title checks.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            ButtonTextProblems(button, problems);
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            LineEditProblems(edit, problems);
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget))
            ScrollProblems(area, problems);
        if (const auto* grid = qobject_cast<const QTableView*>(widget))
            ColumnTitleProblems(grid, problems);
        // Display-only items are not reported as covered; a control is reported for each later,
        // higher sibling whose rectangle meets its own.
        if (OnlyShows(widget))
            continue;
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[j]->geometry().intersects(widget->geometry()))
                problems.push_back(NameOf(widget) + " is covered by " + NameOf(shown[j]));
    }
    return problems;
}

} // namespace

// Each message gets the state in front, so the state "after load" turns "X is covered by Y" into
// "after load: X is covered by Y".
std::vector<std::string> Problems(QWidget* client, const std::string& state) {
    std::vector<std::string> problems = ClientProblems(client);
    for (std::string& problem : problems)
        problem = state + ": " + problem;
    return problems;
}

void SaveShot(QWidget* window, const std::string& name) {
    const QByteArray folder = qgetenv("STOCKTURNIER_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(QString::fromUtf8(folder) + "/" + QString::fromStdString(name) + ".png");
}

// The palette in effect is stored first so the destructor can restore it. QPalette derives its
// roles from the grey given here, and the text roles are then set to white, with grey for disabled
// text.
DarkScheme::DarkScheme() : before_(QApplication::palette()) {
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(255, 255, 255));
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, QColor(255, 255, 255));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(0, 0, 0));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    QApplication::setPalette(dark);
}

DarkScheme::~DarkScheme() {
    // Restores exactly the palette captured at construction, so DarkScheme objects must end in
    // reverse order of their creation.
    QApplication::setPalette(before_);
}

namespace {

// The relative luminance of a colour as the contrast ratio of readable text takes it.
double Luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        // Each channel goes from gamma-encoded 0–255 to linear light, linear below 0.03928 and a
        // 2.4 power above. The weights then make white 1 and black 0.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

} // namespace

PaintedText PaintedTextOf(QWidget* widget) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        widget = area->viewport();
    // The widget's own pixels are grabbed, and alpha is forced opaque below so colours that differ
    // only in alpha count as one.
    const QImage image = widget->grab().toImage();
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    PaintedText painted;
    int most = 0;
    // The commonest colour is the background. On a tie the smaller QRgb wins, since the map runs
    // in key order and only a strictly larger count replaces it.
    for (const auto& [rgb, count] : counts)
        if (count > most) {
            most = count;
            painted.background = rgb;
        }
    const double background = Luminance(painted.background);
    double farthest = -1;
    // The colour farthest in luminance from the background is taken as the letters. A one-coloured
    // image yields the background itself, since distance 0 beats the starting -1, and so a
    // contrast of 1.
    for (const auto& [rgb, count] : counts)
        if (const double distance = std::abs(Luminance(rgb) - background); distance > farthest) {
            farthest = distance;
            painted.letters = rgb;
        }
    const double lighter = std::max(background, Luminance(painted.letters));
    const double darker = std::min(background, Luminance(painted.letters));
    // Contrast ratio (L1 + 0.05) / (L2 + 0.05): white on black gives 1.05 / 0.05 = 21.
    painted.contrast = (lighter + 0.05) / (darker + 0.05);
    return painted;
}

} // namespace layoutcheck
