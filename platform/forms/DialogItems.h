#pragma once

#include "Resources.h"
#include "platform/base/WString.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <span>
#include <unordered_map>
#include <vector>

class WWindow;

namespace platform {

// A hidden dialog item whose widget is not built yet, as it will be built.
struct WaitingItem {
    DialogItem item;
    QRect pixels;
    long long creationOrder = 0;

    // The text its widget will show.
    WString Text() const;
};

// The dialog items of one form's client area. A hidden item waits unbuilt until it is first needed:
// most of the main window's items sit on panels that many sessions never open. The object bound to
// a waiting item keeps what the program sets meanwhile, and Build is the one place where a waiting
// item gets its widget and its object takes what it kept.
class DialogItems {
  public:
    DialogItems() = default;
    DialogItems(const DialogItems&) = delete;
    DialogItems& operator=(const DialogItems&) = delete;
    ~DialogItems();

    // Builds the items into client, hidden ones excepted. An id that several items share is built
    // at once, so that binding by id finds the same item as before.
    void Fill(QWidget* client, std::span<const DialogItem> items, int dpi);
    // Forgets every item; objects bound to waiting ones lose them, as the others lose their widgets.
    void Clear();

    // The widget of the item, built now when it waits; null when there is no such item.
    QWidget* Widget(int itemId);
    // Builds a waiting item where it would be had it been built with the others, and hands the
    // widget to its object with what the object kept. Null when the item does not wait.
    QWidget* Build(int itemId);

    // Binds owner to the waiting item of that id and kind; null when there is none or it has an
    // owner already.
    const DialogItem* Bind(int itemId, ControlKind kind, WWindow* owner);
    // The owner ended before its item was built: the item waits for the next one.
    void Unbind(int itemId, const WWindow* owner);

    // The waiting item, for answers that need no widget; null once it is built.
    const WaitingItem* Waiting(int itemId) const;

  private:
    struct Waiter {
        WaitingItem waiting;
        WWindow* owner = nullptr;
    };

    Waiter* Find(int itemId);
    const Waiter* Find(int itemId) const;
    // The nearest item before it in the template that takes the focus, when the widget takes it.
    QWidget* TemplateTabPredecessor(int itemId, const QWidget* widget) const;

    QPointer<QWidget> client_;
    // Built items by id: binding ~100 controls by scanning the children would be quadratic.
    std::unordered_map<int, QPointer<QWidget>> built_;
    std::unordered_map<int, Waiter> waiting_;
    std::vector<int> order_; // ids in template order
};

} // namespace platform
