#pragma once

#include "Resources.h"

#include <QRect>
#include <QString>
#include <QTextEdit>

#include <functional>

class QWidget;
class WWindow;

namespace platform {

// What ties a widget to its dialog item and its window object.
struct WidgetTag {
    WWindow* window = nullptr; // the object that owns the widget
    bool bindable = false;     // a dialog item no object owns or has released
    int itemId = 0;
    unsigned style = 0;
    long long creationOrder = 0; // template order of dialog items, 0 for other widgets
    QString font;                // the item's font description, empty for the window's font
};

// The tag lives in the widget object itself: a dynamic property would cost a walk through the
// widget's whole meta-object on every lookup, and windows look tags up on every event they route.
class TagHolder {
  public:
    virtual ~TagHolder() = default;
    WidgetTag tag;
};

// A Qt widget class that carries a tag; every widget a window object can own is made as one.
template <typename Widget> class Tagged final : public Widget, public TagHolder {
  public:
    using Widget::Widget;
};

// The widget of a rich-text box. Every copy of its selection (the program's Copy and Cut, the keys,
// the context menu, a drag, the X11 selection) takes its data from selectionData when it is set.
class SelectionTextEdit : public QTextEdit {
  public:
    using QTextEdit::QTextEdit;
    // The data for the selected text; null leaves it to Qt.
    std::function<QMimeData*(const QString& selectedText)> selectionData;

  protected:
    QMimeData* createMimeDataFromSelection() const override;
};

// The widget's tag; an empty tag for widgets without one (Qt's own inner widgets, null).
WidgetTag TagOf(const QWidget* widget);
// The tag to change in place; null for widgets without one.
WidgetTag* MutableTag(QWidget* widget);

// Numbers dialog items in the order their templates give them, across all forms.
long long NextCreationOrder();

// Builds the widget of one dialog item at the given pixel rectangle, with its text, font and styles.
// The kind Form gives null. The one factory for template items and for controls made by Create. A
// creation order of 0 takes the next number.
QWidget* CreateItemWidget(const DialogItem& item, const QRect& pixels, QWidget* parent,
                          long long creationOrder = 0);

// Stacks siblings: every input control above the labels, the labels above the frames and group
// boxes, and within each of the three layers the first item of a template on top, as Windows does.
void StackLikeTemplate(std::span<QWidget* const> itemsInTemplateOrder);
// Puts an item built later where StackLikeTemplate would have put it among its built siblings.
void StackAmongItems(QWidget* widget);

} // namespace platform
