#include "DialogBuilder.h"

#include "WFont.h"

#include "platform/base/Document.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

QMimeData* SelectionTextEdit::createMimeDataFromSelection() const {
    if (selectionData)
        if (QMimeData* data = selectionData(textCursor().selection().toPlainText()))
            return data;
    return QTextEdit::createMimeDataFromSelection();
}

namespace {

// An option button as the Windows control behaves: a click checks it, a click on a checked one
// leaves it checked. Only SetChecked(false) unchecks it.
class OptionRadioButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    void nextCheckState() override {
        if (!isChecked())
            setChecked(true);
    }
};

QString ToQt(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

Qt::Alignment HorizontalAlignment(unsigned itemStyle) {
    if (itemStyle & style::Center)
        return Qt::AlignHCenter;
    if (itemStyle & style::Right)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

Qt::FocusPolicy FocusPolicyFor(unsigned itemStyle) {
    // Without the tab-stop style a control still takes the focus by mouse, as on Windows.
    return (itemStyle & style::TabStop) ? Qt::StrongFocus : Qt::ClickFocus;
}

Qt::ScrollBarPolicy ScrollBarPolicy(unsigned itemStyle, unsigned scrollStyle) {
    if (!(itemStyle & scrollStyle))
        return Qt::ScrollBarAlwaysOff;
    return (itemStyle & style::NoHideScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
}

bool IsFrameOrGroupBox(const QWidget* widget) {
    return qobject_cast<const QGroupBox*>(widget) != nullptr ||
           widget->metaObject() == &QFrame::staticMetaObject;
}

// True when one of the four lines of the rectangle runs through the area.
bool LinesCross(const QRect& frame, const QRect& area) {
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    return area.intersects(frame) && !inside.contains(area);
}

// How far inside its rectangle a frame or group box draws its lines.
constexpr int kLineDepth = 4;

// A label that lies on a frame's line hides it with its background, so that the line does not run
// through its letters; inside the frame and elsewhere it stays transparent, as a static text is, and
// a group box keeps its own shade there.
class FrameHidingLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override {
        const QRegion onLines = LinesUnderLabel() & event->region();
        if (!onLines.isEmpty()) {
            QPainter painter(this);
            for (const QRect& part : onLines)
                painter.fillRect(part, palette().brush(backgroundRole()));
        }
        QLabel::paintEvent(event);
    }

  private:
    // The part of the label that lies on or outside a frame whose line crosses it, in its own coordinates.
    QRegion LinesUnderLabel() const {
        QRegion region;
        const QWidget* parent = parentWidget();
        if (parent == nullptr)
            return region;
        for (const QObject* child : parent->children()) {
            const auto* sibling = qobject_cast<const QWidget*>(child);
            if (sibling == nullptr || sibling == this || !sibling->isVisible() ||
                !IsFrameOrGroupBox(sibling) || !LinesCross(sibling->geometry(), geometry()))
                continue;
            const QRect inside =
                sibling->geometry().adjusted(kLineDepth, kLineDepth, -kLineDepth, -kLineDepth);
            region += QRegion(rect()) - QRegion(inside.translated(-pos()));
        }
        return region;
    }
};

// Cuts a text too wide for its cell in the middle (the view's elide mode), and shows the whole text
// as the cell's tool tip. Over a cell whose text fits the view's own tool tip shows.
class WholeTextToolTipDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() == QEvent::ToolTip && index.isValid() && !index.data(Qt::ToolTipRole).isValid()) {
            QStyleOptionViewItem cell = option;
            initStyleOption(&cell, index);
            const QStyle* style = view->style();
            // The room that the style's item drawing elides the text to.
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const int room =
                style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
            if (cell.fontMetrics.horizontalAdvance(cell.text) > room) {
                QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

    // A list gives each item the width of its text; only an item no wider than the list is cut.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (const auto* list = qobject_cast<const QListView*>(option.widget))
            size.setWidth(std::min(size.width(), list->viewport()->width()));
        return size;
    }
};

// Club names of one stem differ at their end, which a cut at the end would hide.
void CutTextsInTheMiddle(QAbstractItemView* view) {
    view->setTextElideMode(Qt::ElideMiddle);
    view->setItemDelegate(new WholeTextToolTipDelegate(view));
}

QWidget* MakeLabel(const DialogItem& item, QWidget* parent) {
    auto* label = new Tagged<FrameHidingLabel>(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQt(item.text));
    label->setAlignment(HorizontalAlignment(item.style) | Qt::AlignTop);
    label->setWordWrap((item.style & style::WordWrap) != 0);
    if (item.style & style::Sunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    } else if (item.style & style::Border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    // A framed static draws its text just inside the frame; Qt's default indent of half an "x"
    // would push a heading's descenders out of a box laid out for it.
    if (label->frameWidth() > 0)
        label->setIndent(2);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

// A box holds no more characters than a data file keeps of a value. Characters are code points, as
// WString counts them; what does not fit gives way by whole graphemes, so a flag never keeps one of
// its two letters nor a letter its accent without the rest. Qt's own maximum counts UTF-16 units
// and only bounds what a long paste costs. Its cut may split a grapheme or a surrogate pair, so it
// lies two units beyond the longest text that fits: the split grapheme, and a half pair with the
// grapheme before it (which the lost half may have belonged to), are then always over the limit.
class CharacterLimit final : public QValidator {
  public:
    using QValidator::QValidator;

    static constexpr int kCharacters = static_cast<int>(kMaxTextValueCharacters);
    static constexpr int kUnits = 2 * kCharacters + 2;

    State validate(QString& text, int& cursor) const override {
        int excess = Characters(text) - kCharacters;
        if (excess <= 0)
            return Acceptable;
        // The change ends at the cursor: what was inserted last gives way, the text before stays.
        const qsizetype from = GiveWay(text, cursor, excess);
        text.remove(from, cursor - from);
        cursor = static_cast<int>(from);
        // Nothing before the cursor is left to give way: the end goes.
        if (excess > 0)
            text.truncate(GiveWay(text, text.size(), excess));
        return Acceptable;
    }

  private:
    // Code points; half of a surrogate pair counts as one.
    static int Characters(QStringView text) {
        int characters = 0;
        for (qsizetype i = 0; i < text.size(); ++characters)
            i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        return characters;
    }

    // The start of the fewest whole graphemes before `end` that hold `excess` characters, or 0 when
    // all before it hold fewer; `excess` becomes what is left of it.
    static qsizetype GiveWay(const QString& text, qsizetype end, int& excess) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        graphemes.setPosition(end);
        qsizetype from = end;
        while (excess > 0 && from > 0) {
            const qsizetype previous = graphemes.toPreviousBoundary();
            excess -= Characters(QStringView(text).sliced(previous, from - previous));
            from = previous;
        }
        return from;
    }
};

QWidget* MakeTextBox(const DialogItem& item, QWidget* parent) {
    auto* edit = new Tagged<QLineEdit>(parent);
    edit->setMaxLength(CharacterLimit::kUnits);
    edit->setValidator(new CharacterLimit(edit));
    edit->setText(ToQt(item.text));
    edit->setAlignment(HorizontalAlignment(item.style) | Qt::AlignVCenter);
    edit->setFrame((item.style & (style::Border | style::Sunken)) != 0);
    edit->setReadOnly((item.style & style::ReadOnly) != 0);
    edit->setFocusPolicy(FocusPolicyFor(item.style));
    return edit;
}

QWidget* MakeRichTextBox(const DialogItem& item, QWidget* parent) {
    auto* edit = new Tagged<SelectionTextEdit>(parent);
    // The content is paragraphs of plain text: pasted formatting would not survive a save anyway.
    edit->setAcceptRichText(false);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode((item.style & style::HScroll) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy(ScrollBarPolicy(item.style, style::VScroll));
    edit->setHorizontalScrollBarPolicy(ScrollBarPolicy(item.style, style::HScroll));
    if (!(item.style & (style::Border | style::Sunken)))
        edit->setFrameStyle(QFrame::NoFrame);
    edit->setReadOnly((item.style & style::ReadOnly) != 0);
    edit->setPlainText(ToQt(item.text));
    edit->setFocusPolicy(FocusPolicyFor(item.style));
    return edit;
}

QWidget* MakeListBox(const DialogItem& item, QWidget* parent) {
    auto* list = new Tagged<QListWidget>(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(ScrollBarPolicy(item.style, style::VScroll));
    if (!(item.style & (style::Border | style::Sunken)))
        list->setFrameStyle(QFrame::NoFrame);
    list->setFocusPolicy(FocusPolicyFor(item.style));
    CutTextsInTheMiddle(list);
    return list;
}

QWidget* MakeGrid(const DialogItem& item, QWidget* parent) {
    auto* grid = new Tagged<QTableView>(parent);
    // Without rows or columns the grid gets its model when it first needs one (WGrid).
    if (item.rows > 0 || item.columns > 0)
        grid->setModel(new QStandardItemModel(std::max(item.rows, 0), std::max(item.columns, 0), grid));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->setFocusPolicy(FocusPolicyFor(item.style));
    // A wrapped text would be cut at the end of its last line, whatever the elide mode.
    grid->setWordWrap(false);
    CutTextsInTheMiddle(grid);
    return grid;
}

QWidget* MakeFrame(const DialogItem& item, QWidget* parent) {
    auto* frame = new Tagged<QFrame>(parent);
    frame->setFrameStyle(QFrame::Box | ((item.style & style::Etched) ? QFrame::Sunken : QFrame::Plain));
    frame->setFocusPolicy(Qt::NoFocus);
    // Frames and group boxes only draw: clicks go to the controls they enclose.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

QWidget* MakeGroupBox(const DialogItem& item, QWidget* parent) {
    auto* box = new Tagged<QGroupBox>(ToQt(item.text), parent);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

template <typename Button> QWidget* MakeButton(const DialogItem& item, QWidget* parent) {
    auto* button = new Tagged<Button>(ToQt(item.text), parent);
    button->setFocusPolicy(FocusPolicyFor(item.style));
    return button;
}

// Labels, frames and group boxes only show something; every other item takes input. An input
// control lies above them all, so that a long label's text never covers a box or takes its clicks.
// A label lies above the frames and group boxes, so that it can hide the line it lies on.
int Layer(const QWidget* widget) {
    if (qobject_cast<const QLabel*>(widget) != nullptr)
        return 1;
    return IsFrameOrGroupBox(widget) ? 2 : 0;
}

// The lower the rank, the higher the item lies; within each layer the first item of a template on top.
std::pair<int, long long> StackRank(const QWidget* widget) {
    return {Layer(widget), TagOf(widget).creationOrder};
}

} // namespace

WidgetTag TagOf(const QWidget* widget) {
    const auto* holder = dynamic_cast<const TagHolder*>(widget);
    return holder != nullptr ? holder->tag : WidgetTag{};
}

WidgetTag* MutableTag(QWidget* widget) {
    auto* holder = dynamic_cast<TagHolder*>(widget);
    return holder != nullptr ? &holder->tag : nullptr;
}

long long NextCreationOrder() {
    static long long creationCount = 0;
    return ++creationCount;
}

QWidget* CreateItemWidget(const DialogItem& item, const QRect& pixels, QWidget* parent,
                          long long creationOrder) {
    QWidget* widget = nullptr;
    switch (item.kind) {
    case ControlKind::Form:
        return nullptr;
    case ControlKind::Label:
        widget = MakeLabel(item, parent);
        break;
    case ControlKind::TextBox:
        widget = MakeTextBox(item, parent);
        break;
    case ControlKind::RichTextBox:
        widget = MakeRichTextBox(item, parent);
        break;
    case ControlKind::CheckBox:
        widget = MakeButton<QCheckBox>(item, parent);
        break;
    case ControlKind::OptionButton: {
        auto* button = static_cast<QRadioButton*>(MakeButton<OptionRadioButton>(item, parent));
        button->setAutoExclusive(false);
        widget = button;
        break;
    }
    case ControlKind::CommandButton: {
        auto* button = static_cast<QPushButton*>(MakeButton<QPushButton>(item, parent));
        button->setAutoDefault(false);
        widget = button;
        break;
    }
    case ControlKind::ListBox:
        widget = MakeListBox(item, parent);
        break;
    case ControlKind::Grid:
        widget = MakeGrid(item, parent);
        break;
    case ControlKind::GroupBox:
        widget = MakeGroupBox(item, parent);
        break;
    case ControlKind::Frame:
        widget = MakeFrame(item, parent);
        break;
    }
    if (widget == nullptr)
        return nullptr;

    // Template order decides option-button groups; stacking changes the order of Qt's children.
    WidgetTag& tag = *MutableTag(widget); // every maker above makes a Tagged widget
    tag.bindable = true;
    tag.itemId = item.id;
    tag.style = item.style;
    tag.creationOrder = creationOrder != 0 ? creationOrder : NextCreationOrder();
    if (item.font != nullptr && *item.font != '\0') {
        widget->setFont(WFont(item.font).ScreenFont());
        tag.font = QString::fromUtf8(item.font);
    }
    widget->setGeometry(pixels);
    widget->setEnabled((item.style & style::Disabled) == 0);
    widget->setVisible((item.style & style::Visible) != 0);
    return widget;
}

void StackLikeTemplate(std::span<QWidget* const> itemsInTemplateOrder) {
    std::vector<QWidget*> items;
    for (QWidget* item : itemsInTemplateOrder)
        if (item != nullptr)
            items.push_back(item);
    std::stable_sort(items.begin(), items.end(),
                     [](const QWidget* a, const QWidget* b) { return StackRank(a) > StackRank(b); });
    for (QWidget* item : items)
        item->raise();
}

void StackAmongItems(QWidget* widget) {
    if (widget == nullptr || widget->parentWidget() == nullptr)
        return;
    // Directly under the item that ranks next above it; on top when none does.
    const auto rank = StackRank(widget);
    QWidget* above = nullptr;
    for (QObject* child : widget->parentWidget()->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling == nullptr || sibling == widget || TagOf(sibling).creationOrder == 0)
            continue;
        if (StackRank(sibling) < rank && (above == nullptr || StackRank(sibling) > StackRank(above)))
            above = sibling;
    }
    if (above != nullptr)
        widget->stackUnder(above);
    else
        widget->raise();
}

} // namespace platform
