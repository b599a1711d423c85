/*
 * Gives attached windows accelerator keys through one event filter on the whole application.
 * AttachAccelerators maps a top-level window to its form. For each key press or shortcut override,
 * the filter finds the window of the widget that got the key and matches the key against the
 * form's menu table. It then chooses the item of the matched command.
 */
#include "Accelerators.h"

#include "WForm.h"
#include "WMenu.h"
#include "WMenuItem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <map>

namespace platform {

namespace {

// Only the three accel flags are carried over, so an entry can never ask for Meta.
Qt::KeyboardModifiers ToQtModifiers(unsigned modifiers) {
    Qt::KeyboardModifiers result;
    if (modifiers & accel::Control)
        result |= Qt::ControlModifier;
    if (modifiers & accel::Shift)
        result |= Qt::ShiftModifier;
    if (modifiers & accel::Alt)
        result |= Qt::AltModifier;
    return result;
}

// Watches the key presses of the whole application and hands those of attached windows to their
// accelerator tables first.
class AcceleratorFilter : public QObject {
  public:
    // Built and installed on the first Attach or Detach and never deleted, so a QCoreApplication
    // must exist by then.
    static AcceleratorFilter& Instance() {
        static auto* filter = [] {
            auto* created = new AcceleratorFilter();
            QCoreApplication::instance()->installEventFilter(created);
            return created;
        }();
        return *filter;
    }

    void Attach(const QWidget* window, WForm* form) { forms_[window] = form; }
    void Detach(const QWidget* window) { forms_.erase(window); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        if (forms_.empty() || !watched->isWidgetType())
            return false;
        // The key goes to the focused child, so the lookup is by its top-level window.
        const auto found = forms_.find(static_cast<QWidget*>(watched)->window());
        if (found == forms_.end())
            return false;
        // A null form lets the key pass on.
        WForm* form = found->second.Get();
        WMenu* menu = form ? form->GetMenu() : nullptr;
        if (menu == nullptr || menu->GetAccelerators() == nullptr)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // 0 means no match, so an entry whose command is 0 never takes a key.
        const int command = MatchAccelerator(*menu->GetAccelerators(), key->key(), key->modifiers());
        if (command == 0)
            return false;
        // Claiming the shortcut override keeps Qt's own shortcuts and the control's key bindings
        // from taking the key; the key press that follows chooses the item.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            if (WMenuItem* item = menu->FindItem(command))
                item->Choose();
        return true;
    }

  private:
    // Attaching the same window again replaces its form; an entry stays until Detach.
    std::map<const QWidget*, WWeakPtr<WForm>> forms_;
};

} // namespace

// Modifiers are compared for equality: an entry for Ctrl+S matches Ctrl+S, also from the keypad,
// but not Ctrl+Shift+S. A press with Meta never matches.
int MatchAccelerator(const AcceleratorTable& table, int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers pressed =
        modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    for (const AcceleratorEntry& entry : table.entries)
        if (entry.key == key && ToQtModifiers(entry.modifiers) == pressed)
            return entry.commandId;
    return 0;
}

void AttachAccelerators(QWidget* window, WForm* form) {
    AcceleratorFilter::Instance().Attach(window, form);
}

void DetachAccelerators(const QWidget* window) {
    AcceleratorFilter::Instance().Detach(window);
}

} // namespace platform
