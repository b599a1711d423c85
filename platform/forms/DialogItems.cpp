/*
 * Keeps one form's dialog items: Fill builds the visible ones at once and keeps each hidden item
 * with a unique id as a WaitingItem until Widget or Build first asks for it. Fill numbers every
 * item and records the template order, so a late build can take the stacking and tab place it
 * would have had. A window object can Bind to a waiting item and Unbind from it. Build hands the
 * new widget to that object through TakeBuiltItem, and Clear tells bound objects through
 * LoseWaitingItem. client_ is a QPointer, so once the client widget is gone nothing more is built.
 */
#include "DialogItems.h"

#include "DialogBuilder.h"
#include "DialogUnits.h"
#include "WWindow.h"

#include <algorithm>

namespace platform {

WString WaitingItem::Text() const {
    // List boxes, grids, frames and forms show no template text; for the other kinds a null text
    // reads as empty.
    switch (item.kind) {
    case ControlKind::ListBox:
    case ControlKind::Grid:
    case ControlKind::Frame:
    case ControlKind::Form:
        return WString();
    default:
        return WString(item.text != nullptr ? item.text : "");
    }
}

DialogItems::~DialogItems() {
    Clear();
}

void DialogItems::Fill(QWidget* client, std::span<const DialogItem> items, int dpi) {
    // Fill starts over, so objects bound to earlier waiting items are told they lost them.
    Clear();
    client_ = client;
    // Ids are counted over the whole template before any item is handled, so an item whose id
    // returns later in the template is built at once as well.
    std::unordered_map<int, int> idCount;
    for (const DialogItem& item : items)
        ++idCount[item.id];
    std::vector<QWidget*> built;
    built.reserve(items.size());
    for (const DialogItem& item : items) {
        const QRect pixels = ItemRectToPixels(item.x, item.y, item.width, item.height, dpi);
        // Every item takes a number, waiting or not, so a later build keeps its template place.
        const long long order = NextCreationOrder();
        // Holds waiting ids and ids whose kind builds no widget as well; TemplateTabPredecessor
        // walks all of them.
        order_.push_back(item.id);
        if ((item.style & style::Visible) == 0 && item.kind != ControlKind::Form && idCount[item.id] == 1) {
            waiting_.try_emplace(item.id, Waiter{WaitingItem{item, pixels, order}});
            // The null keeps built aligned with items, position for position.
            built.push_back(nullptr);
            continue;
        }
        QWidget* widget = CreateItemWidget(item, pixels, client, order);
        built.push_back(widget);
        if (widget != nullptr)
            built_.emplace(item.id, widget);
    }
    StackLikeTemplate(built);
}

void DialogItems::Clear() {
    // Owners are collected first and told only after every map is emptied, so anything they do
    // meanwhile sees no items.
    std::vector<WWindow*> owners;
    for (const auto& [id, waiter] : waiting_)
        if (waiter.owner != nullptr)
            owners.push_back(waiter.owner);
    waiting_.clear();
    built_.clear();
    order_.clear();
    client_.clear();
    for (WWindow* owner : owners)
        owner->LoseWaitingItem();
}

QWidget* DialogItems::Widget(int itemId) {
    if (waiting_.contains(itemId))
        return Build(itemId);
    const auto found = built_.find(itemId);
    return found != built_.end() ? found->second.data() : nullptr;
}

QWidget* DialogItems::Build(int itemId) {
    const auto found = waiting_.find(itemId);
    // Without a client the item stays waiting.
    if (found == waiting_.end() || client_.isNull())
        return nullptr;
    // The waiter is copied out before it is erased. The item stops waiting even if its build then
    // fails.
    const auto [waiting, owner] = found->second;
    waiting_.erase(found);
    QWidget* widget = CreateItemWidget(waiting.item, waiting.pixels, client_.data(), waiting.creationOrder);
    // A failed build leaves the item neither waiting nor built, so later lookups of that id give
    // null.
    if (widget == nullptr) {
        if (owner != nullptr)
            owner->LoseWaitingItem();
        return nullptr;
    }
    built_.emplace(itemId, widget);
    // Where it would be had it been built with the others: in the template's stacking, and in the
    // tab chain after the nearest item before it that takes the focus, unless the program chained
    // its object after another window.
    StackAmongItems(widget);
    // An earlier window the owner chained its object after wins over the template's order.
    QWidget* tabBefore = TemplateTabPredecessor(itemId, widget);
    if (owner != nullptr)
        if (QWidget* chained = owner->TakeBuiltItem(widget))
            tabBefore = chained;
    if (tabBefore != nullptr)
        QWidget::setTabOrder(tabBefore, widget);
    return widget;
}

QWidget* DialogItems::TemplateTabPredecessor(int itemId, const QWidget* widget) const {
    if (widget->focusPolicy() == Qt::NoFocus)
        return nullptr;
    QWidget* tabBefore = nullptr;
    const auto at = std::find(order_.begin(), order_.end(), itemId);
    // Walks back from the item, skipping ids still waiting, unbuilt and widgets already deleted.
    // With order 10, 20, 30, where 20 waits and 10 takes focus, building 30 chains it after 10.
    for (auto it = at; it != order_.begin() && tabBefore == nullptr;) {
        --it;
        const auto built = built_.find(*it);
        QWidget* earlier = built != built_.end() ? built->second.data() : nullptr;
        if (earlier == nullptr || earlier == widget)
            continue;
        if (earlier->focusPolicy() != Qt::NoFocus)
            tabBefore = earlier;
    }
    return tabBefore;
}

const DialogItem* DialogItems::Bind(int itemId, ControlKind kind, WWindow* owner) {
    Waiter* waiter = Find(itemId);
    // Built items, items that already have an owner and kind mismatches are refused.
    if (waiter == nullptr || waiter->owner != nullptr || waiter->waiting.item.kind != kind)
        return nullptr;
    waiter->owner = owner;
    return &waiter->waiting.item;
}

void DialogItems::Unbind(int itemId, const WWindow* owner) {
    Waiter* waiter = Find(itemId);
    // Only the current owner can release, so a stale owner leaves another's binding alone.
    if (waiter != nullptr && waiter->owner == owner)
        waiter->owner = nullptr;
}

DialogItems::Waiter* DialogItems::Find(int itemId) {
    const auto found = waiting_.find(itemId);
    return found != waiting_.end() ? &found->second : nullptr;
}

const DialogItems::Waiter* DialogItems::Find(int itemId) const {
    const auto found = waiting_.find(itemId);
    return found != waiting_.end() ? &found->second : nullptr;
}

const WaitingItem* DialogItems::Waiting(int itemId) const {
    const Waiter* waiter = Find(itemId);
    return waiter != nullptr ? &waiter->waiting : nullptr;
}

} // namespace platform
