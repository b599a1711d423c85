#include "DialogBuilder.h"

#include "WFont.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace platform {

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

QWidget* MakeLabel(const DialogItem& item, QWidget* parent) {
    auto* label = new Tagged<QLabel>(parent);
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

QWidget* MakeTextBox(const DialogItem& item, QWidget* parent) {
    auto* edit = new Tagged<QLineEdit>(parent);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(ToQt(item.text));
    edit->setAlignment(HorizontalAlignment(item.style) | Qt::AlignVCenter);
    edit->setFrame((item.style & (style::Border | style::Sunken)) != 0);
    edit->setReadOnly((item.style & style::ReadOnly) != 0);
    edit->setFocusPolicy(FocusPolicyFor(item.style));
    return edit;
}

QWidget* MakeRichTextBox(const DialogItem& item, QWidget* parent) {
    auto* edit = new Tagged<QTextEdit>(parent);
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
bool OnlyShows(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QGroupBox*>(widget) != nullptr ||
           widget->metaObject() == &QFrame::staticMetaObject;
}

// The lower the rank, the higher the item lies; within each group the first item of a template on top.
std::pair<bool, long long> StackRank(const QWidget* widget) {
    return {OnlyShows(widget), TagOf(widget).creationOrder};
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
