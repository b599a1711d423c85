/*
 * Does the group exclusion for option buttons by hand. After a user click leaves this button
 * checked, it collects the parent's direct children that carry a nonzero creation order. It sorts
 * them by that order and unchecks every other radio button inside the group boundaries around this
 * one.
 */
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
    struct Sibling {
        QWidget* widget;
        long long creationOrder;
        unsigned style;
    };
    std::vector<Sibling> siblings;
    for (QWidget* child : self->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (const platform::WidgetTag* tag = platform::MutableTag(child); tag && tag->creationOrder != 0)
            siblings.push_back({child, tag->creationOrder, tag->style});
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const Sibling& a, const Sibling& b) { return a.creationOrder < b.creationOrder; });
    const auto at =
        std::find_if(siblings.begin(), siblings.end(), [self](const Sibling& s) { return s.widget == self; });
    if (at == siblings.end())
        return;
    auto startsGroup = [](const Sibling& sibling) { return (sibling.style & platform::style::Group) != 0; };
    auto first = at;
    // Example: siblings A(Group), B, C(Group), D. A click on B gives the range A..B, because the
    // forward walk stops before C. A click on D gives C..D. A button with the Group style starts
    // its own range.
    while (first != siblings.begin() && !startsGroup(*first))
        --first;
    auto last = at + 1;
    while (last != siblings.end() && !startsGroup(*last))
        ++last;
    for (auto it = first; it != last; ++it)
        if (it->widget != self)
            if (auto* other = qobject_cast<QRadioButton*>(it->widget))
                other->setChecked(false);
}
