/*
 * Turns a menu resource into a tree of WMenu objects that hold items, separators and submenus, and
 * shows that tree through Qt. The resource is a flat list of entries with nesting depths.
 * EnsureQMenu makes a Qt menu only when it is first needed, and in doing so also builds the Qt
 * menu of every submenu beneath it. CreateMenuBar puts a top-level tree into a window's bar. All
 * signal connections use context_ as their receiver, so Clear deletes it before the entries that
 * the lambdas search are destroyed.
 */
#include "WMenu.h"

#include "WApplication.h"
#include "WMenuItem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QString ToQt(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

// Disabled items are drawn in normal text, as the program's resources ask; they still cannot be
// chosen.
void DrawDisabledAsNormal(QWidget* menu) {
    // Copies each Active colour into the Disabled group, so disabled entries read as normal text.
    QPalette palette = menu->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    menu->setPalette(palette);
}

} // namespace

WMenu::WMenu() = default;

WMenu::WMenu(const WResourceID& resource) {
    Create(resource);
}

// A submenu made by Build: it is already loaded, and marked to get a Qt menu when its parent
// builds one.
WMenu::WMenu(WMenu* parent, const WString& text, bool enabled)
    : text_(text), enabled_(enabled), loaded_(true), parentMenu_(parent), hasQMenu_(true) {}

WMenu::~WMenu() {
    Clear();
}

bool WMenu::Create(const WResourceID& resource) {
    return Load(resource, false);
}

bool WMenu::Load(const WResourceID& resource, bool firstPopupOnly) {
    // Clear runs first, so a resource that is not found, or that has no popup, leaves the menu
    // empty and not loaded.
    Clear();
    const platform::MenuResource* menu = platform::FindMenu(resource);
    if (menu == nullptr)
        return false;
    platform::EnsureGuiApplication();
    std::size_t index = 0;
    if (firstPopupOnly) {
        // Example: with depths 0 item, 0 popup, 1, 1, 0 popup, this stops at index 1; Build then
        // reads indices 2 and 3 at depth 1 and halts at index 4.
        while (index < menu->entries.size() &&
               !(menu->entries[index].depth == 0 && (menu->entries[index].flags & platform::menu::Popup)))
            ++index;
        if (index == menu->entries.size())
            return false;
        const platform::MenuEntry& popup = menu->entries[index++];
        text_ = WString(popup.text);
        enabled_ = (popup.flags & platform::menu::Disabled) == 0;
        Build(menu->entries, index, 1);
        // Only this branch gives the menu a Qt menu of its own; a whole resource is shown through
        // CreateMenuBar instead.
        hasQMenu_ = true;
    } else {
        accelerators_ = platform::FindAcceleratorTable(resource);
        Build(menu->entries, index, 0);
    }
    loaded_ = true;
    return true;
}

// Returns the existing Qt menu, or null for a menu without hasQMenu_; otherwise builds it with its
// connections and, through Populate, every submenu's Qt menu too.
QMenu* WMenu::EnsureQMenu() {
    // Most of some twenty context menus are never opened, and building their Qt menus would cost a
    // tenth of the main window's start.
    if (!qmenu_.isNull() || !hasQMenu_)
        return qmenu_.data();
    qmenu_ = new QMenu(ToQt(text_));
    qmenu_->menuAction()->setEnabled(enabled_);
    DrawDisabledAsNormal(qmenu_.data());
    // The connections below use context_ as receiver, so deleting it in Clear cuts them before the
    // entries they read are gone.
    if (context_ == nullptr)
        context_ = new QObject();
    // The one place where a menu's Qt signals become its events.
    QObject::connect(qmenu_.data(), &QMenu::aboutToShow, context_, [this] {
        if (!RaisesInitOnShow())
            return;
        WPopupMenuEventData data{this, nullptr};
        ProcessEvent(InitPopupMenuEvent, &data);
    });
    QObject::connect(qmenu_.data(), &QMenu::hovered, context_, [this](QAction* action) {
        if (WMenu* submenu = SubmenuOfAction(action)) {
            submenu->RaiseSelect();
            return;
        }
        for (const Entry& entry : entries_)
            if (entry.item && entry.item->GetAction() == action) {
                OnItemHighlighted(entry.item.get());
                return;
            }
    });
    Populate();
    return qmenu_.data();
}

void WMenu::Build(std::span<const platform::MenuEntry> entries, std::size_t& index, int depth) {
    while (index < entries.size() && entries[index].depth >= depth) {
        const platform::MenuEntry& entry = entries[index];
        ++index;
        // Deeper entries that are not reached through their popup's recursion are dropped here.
        if (entry.depth > depth)
            continue; // an entry without its popup
        Entry built;
        const bool enabled = (entry.flags & platform::menu::Disabled) == 0;
        if (entry.flags & platform::menu::Separator) {
            built.separator = true;
        } else if (entry.flags & platform::menu::Popup) {
            built.submenu.reset(new WMenu(this, WString(entry.text), enabled));
            // The shared index moves past the popup's children, so this loop resumes at the next
            // entry of its own depth.
            built.submenu->Build(entries, index, depth + 1);
        } else {
            built.item = std::make_unique<WMenuItem>(this, WString(entry.text), entry.commandId, enabled);
        }
        entries_.push_back(std::move(built));
    }
}

void WMenu::Populate() {
    if (qmenu_.isNull())
        return;
    for (const Entry& entry : entries_) {
        if (entry.submenu)
            qmenu_->addMenu(entry.submenu->EnsureQMenu());
        else if (entry.item)
            qmenu_->addAction(entry.item->GetAction());
        else if (entry.separator)
            qmenu_->addSeparator();
    }
}

void WMenu::Clear() {
    // ReleaseMenuBar needs context_ to disconnect the bar, so it must run before context_ is
    // deleted.
    ReleaseMenuBar();
    delete context_;
    context_ = nullptr;
    // Destroying the entries destroys the submenus, whose destructors clear them in turn.
    entries_.clear();
    // The menu may be the one whose signal is being delivered.
    if (!qmenu_.isNull())
        qmenu_->deleteLater();
    qmenu_.clear();
    hasQMenu_ = false;
    accelerators_ = nullptr;
    loaded_ = false;
}

// Returns null for a position that holds an item or a separator; GetMenuItemAt is the counterpart.
WMenu* WMenu::GetItemAt(int position) const {
    if (position < 0 || position >= GetCount())
        return nullptr;
    return entries_[static_cast<std::size_t>(position)].submenu.get();
}

WMenuItem* WMenu::GetMenuItemAt(int position) const {
    if (position < 0 || position >= GetCount())
        return nullptr;
    return entries_[static_cast<std::size_t>(position)].item.get();
}

// Searches depth first in entry order; the first item with the command id wins.
WMenuItem* WMenu::FindItem(int commandId) const {
    for (const Entry& entry : entries_) {
        if (entry.item && entry.item->GetCommandId() == commandId)
            return entry.item.get();
        if (entry.submenu)
            if (WMenuItem* found = entry.submenu->FindItem(commandId))
                return found;
    }
    return nullptr;
}

bool WMenu::IsEnabled() const {
    // A menu counts as disabled when any menu above it is disabled.
    return enabled_ && (parentMenu_ == nullptr || parentMenu_->IsEnabled());
}

WMenu* WMenu::SubmenuOfAction(const QAction* action) const {
    if (action == nullptr)
        return nullptr;
    // Submenus whose Qt menu was never built cannot match.
    for (const Entry& entry : entries_)
        if (entry.submenu && entry.submenu->GetQMenu() && entry.submenu->GetQMenu()->menuAction() == action)
            return entry.submenu.get();
    return nullptr;
}

void WMenu::RaiseSelect() {
    WCommandEventData data{0, nullptr, this};
    ProcessEvent(SelectEvent, &data);
}

QMenuBar* WMenu::CreateMenuBar(QWidget* window) {
    // A second call replaces the earlier bar rather than adding one beside it.
    ReleaseMenuBar();
    auto* bar = new QMenuBar(window);
    // In the window on every desktop, never in a global menu.
    bar->setNativeMenuBar(false);
    menuBar_ = bar;
    for (const Entry& entry : entries_) {
        if (entry.submenu)
            bar->addMenu(entry.submenu->EnsureQMenu());
        else if (entry.item)
            bar->addAction(entry.item->GetAction());
        else if (entry.separator)
            bar->addSeparator();
    }
    if (context_ == nullptr)
        context_ = new QObject();
    // Highlighting a submenu in the bar, by hovering, by a click or by the arrow keys.
    QObject::connect(bar, &QMenuBar::hovered, context_, [this](QAction* action) {
        if (WMenu* submenu = SubmenuOfAction(action))
            submenu->RaiseSelect();
    });
    return bar;
}

void WMenu::ReleaseMenuBar() {
    QMenuBar* bar = menuBar_.data();
    menuBar_.clear();
    if (bar == nullptr)
        return;
    // Disconnect now; the bar itself goes when Qt is back in its event loop.
    if (context_ != nullptr)
        QObject::disconnect(bar, nullptr, context_, nullptr);
    // Hidden at once, so the window stops showing the bar before the deferred deletion.
    bar->hide();
    bar->deleteLater();
}
