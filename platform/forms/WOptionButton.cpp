#include "WOptionButton.h"

#include "DialogBuilder.h"

#include <QRadioButton>

#include <algorithm>
#include <vector>

bool WOptionButton::Accepts(const QWidget* widget) const {
    return qobject_cast<const QRadioButton*>(widget) != nullptr;
}

void WOptionButton::OnUserClick() {
    QWidget* self = GetWidget();
    if (self == nullptr || self->parentWidget() == nullptr || !GetChecked())
        return;
    std::vector<QWidget*> siblings;
    for (QWidget* child : self->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->property(platform::kCreationOrderProperty).isValid())
            siblings.push_back(child);
    std::stable_sort(siblings.begin(), siblings.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(platform::kCreationOrderProperty).toLongLong() <
               b->property(platform::kCreationOrderProperty).toLongLong();
    });
    const auto at = std::find(siblings.begin(), siblings.end(), self);
    if (at == siblings.end())
        return;
    auto startsGroup = [](const QWidget* widget) {
        return (widget->property(platform::kStyleProperty).toUInt() & platform::style::Group) != 0;
    };
    auto first = at;
    while (first != siblings.begin() && !startsGroup(*first))
        --first;
    auto last = at + 1;
    while (last != siblings.end() && !startsGroup(*last))
        ++last;
    for (auto it = first; it != last; ++it)
        if (*it != self)
            if (auto* other = qobject_cast<QRadioButton*>(*it))
                other->setChecked(false);
}
