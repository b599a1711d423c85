#pragma once

#include "Resources.h"

#include <QRect>

class QWidget;

namespace platform {

// Dynamic properties that tie a widget to its dialog item and window object.
inline constexpr char kItemIdProperty[] = "wItemId";
inline constexpr char kStyleProperty[] = "wStyle";
inline constexpr char kWindowProperty[] = "wWindow";
inline constexpr char kFontProperty[] = "wFont";
inline constexpr char kCreationOrderProperty[] = "wCreationOrder";

// Builds the widget of one dialog item at the given pixel rectangle, with its text, font and styles.
// The kind Form gives null. The one factory for template items and for controls made by Create.
QWidget* CreateItemWidget(const DialogItem& item, const QRect& pixels, QWidget* parent);

// Stacks siblings as Windows does: the first item of a template on top.
void StackLikeTemplate(std::span<QWidget* const> itemsInTemplateOrder);

} // namespace platform
