#pragma once

#include "Resources.h"

#include <QMetaType>
#include <QRect>
#include <QString>

class QWidget;
class WWindow;

namespace platform {

// What ties a widget to its dialog item and its window object. Kept in one dynamic property: each
// property lookup by name walks the widget's whole meta-object first.
struct WidgetTag {
    WWindow* window = nullptr; // the object that owns the widget
    bool bindable = false;     // a dialog item no object owns or has released
    int itemId = 0;
    unsigned style = 0;
    long long creationOrder = 0; // template order of dialog items, 0 for other widgets
    QString font;                // the item's font description, empty for the window's font
};

WidgetTag TagOf(const QWidget* widget);
void SetTag(QWidget* widget, const WidgetTag& tag);

// Builds the widget of one dialog item at the given pixel rectangle, with its text, font and styles.
// The kind Form gives null. The one factory for template items and for controls made by Create.
QWidget* CreateItemWidget(const DialogItem& item, const QRect& pixels, QWidget* parent);

// Stacks siblings as Windows does: the first item of a template on top.
void StackLikeTemplate(std::span<QWidget* const> itemsInTemplateOrder);

} // namespace platform

Q_DECLARE_METATYPE(platform::WidgetTag)
