/*
 * Implements the window object over a QWidget, which it either adopts at once or binds first to a
 * waiting item of its parent's dialog items. While the item is waiting, kept_ holds its text,
 * rectangle, enabled state and settings; TakeBuiltItem adopts the built widget and ApplyKept
 * replays them. Setters call EnsureWidget, which builds a waiting item first, and getters use
 * GetWidget and fall back to kept_. Every adopted widget gets a WWindowBridge that filters its
 * events into FilterEvent, and ReleaseWidget deletes the bridge, unbinds the item and releases the
 * child objects. Tab order, tab cycles, popup menus and help requests are handled on top of this.
 */
#include "WWindow.h"

#include "DialogBuilder.h"
#include "DialogItems.h"
#include "WApplication.h"
#include "WHelp.h"
#include "WPopupMenu.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Null until SetHelpPopupHandler is called; InvokeHelp turns to it last.
HelpPopupHandler helpPopupHandler = nullptr;

} // namespace

void SetHelpPopupHandler(HelpPopupHandler handler) {
    helpPopupHandler = handler;
}

HelpPopupHandler GetHelpPopupHandler() {
    return helpPopupHandler;
}

} // namespace platform

namespace {

// Menus open inside one another no deeper than the menu bar's submenus of submenus go.
constexpr int kMaxOpenMenus = 8;

QString ToQt(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

WString FromQt(const QString& text) {
    return WString(text.toStdString());
}

// The colour is built from red, green and blue only, so it is opaque, and the same colour goes to
// each role given.
void SetPaletteColor(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, const WColor& color) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : roles)
        palette.setColor(role, QColor(color.Red(), color.Green(), color.Blue()));
    widget->setPalette(palette);
}

} // namespace

// Hands the events of a window's widgets to the window object. Its connections and filters serve
// one window; deleting it cuts them all at once.
class WWindowBridge : public QObject {
  public:
    explicit WWindowBridge(WWindow* owner) : owner_(owner) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        WWindow* owner = owner_;
        // A true result swallows the event, and the window object decides.
        return owner != nullptr && owner->FilterEvent(watched, event);
    }

  private:
    WWindow* owner_;
};

WWindow::WWindow() = default;

WWindow::~WWindow() {
    ReleaseWidget();
}

bool WWindow::Create(WWindow*, const WString&, const WRect&, unsigned) {
    return false;
}

bool WWindow::CreateFromResource(WWindow*, const WResourceID&) {
    return false;
}

bool WWindow::Destroy() {
    return DestroyWindow();
}

bool WWindow::DestroyWindow() {
    // destroying_ stops a DestroyEvent handler from destroying the window a second time while the
    // first destruction is still running.
    if (!IsCreated() || destroying_)
        return false;
    destroying_ = true;
    const WObjectGuard self = Guard();
    ProcessEvent(DestroyEvent);
    // A handler that ended the object leaves no members to touch, so the method returns at once.
    if (!self.IsAlive())
        return true;
    ReleaseWidget();
    // The flag is cleared after the release so the object can be created again.
    destroying_ = false;
    return true;
}

QWidget* WWindow::EnsureWidget() {
    // While the item is waiting, the dialog items are asked to build this id first. The result is
    // whatever widget_ holds afterwards, which can be null.
    if (waitingIn_ != nullptr)
        waitingIn_->Build(id_);
    return widget_.data();
}

const platform::WaitingItem* WWindow::Waiting() const {
    return waitingIn_ != nullptr ? waitingIn_->Waiting(id_) : nullptr;
}

bool WWindow::BindToWaitingItem(WWindow* parent, int id, platform::ControlKind kind) {
    platform::DialogItems* items = parent->Items();
    const platform::DialogItem* item = items != nullptr ? items->Bind(id, kind, this) : nullptr;
    // Bind returns null when the parent has no items or refuses the id and kind; the object then
    // stays unbound and unchanged.
    if (item == nullptr)
        return false;
    waitingIn_ = items;
    parent_ = parent;
    id_ = id;
    style_ = item->style;
    // A font named by the item wins; a null or empty name takes the parent's font.
    font_ = (item->font != nullptr && *item->font != '\0') ? WFont(WString(item->font)) : parent->GetFont();
    StartKept(items->Waiting(id));
    return true;
}

void WWindow::StartKept(const platform::WaitingItem* waiting) {
    // The reset comes first so nothing from an earlier binding survives; with no waiting item the
    // defaults stay.
    kept_ = Kept();
    if (waiting == nullptr)
        return;
    const QRect& pixels = waiting->pixels;
    kept_.text = waiting->Text();
    kept_.rectangle = WRect{pixels.x(), pixels.y(), pixels.width(), pixels.height()};
    kept_.enabled = (waiting->item.style & platform::style::Disabled) == 0;
}

void WWindow::ApplyKept() {
    // The font is replayed only if SetFont was called while the item was waiting.
    if (kept_.settings.font)
        SetFont(font_);
    Apply(kept_.settings);
    if (QWidget* widget = GetWidget())
        widget->setEnabled(kept_.enabled);
}

void WWindow::LoseWaitingItem() {
    waitingIn_ = nullptr;
    StartKept(nullptr);
}

QWidget* WWindow::TakeBuiltItem(QWidget* widget) {
    // Cleared first: from here on the object counts as built, so calls made during adoption do not
    // ask the items to build it again.
    waitingIn_ = nullptr;
    // Adopting takes the template's font; the object's own font is among what it kept.
    const WFont font = font_;
    AdoptWidget(widget, GetParent(), id_);
    font_ = font;
    ApplyKept();
    // The caller gets the widget that this one should follow in the tab order, or null.
    return ChainedTabPredecessor();
}

QWidget* WWindow::ChainedTabPredecessor() const {
    // The nearest window before it in its tab chain that has a widget and takes the focus: Qt
    // chains nothing after a label (a bounded walk: chains given at different times could in
    // theory close a loop).
    auto passedOver = [](const WWindow* window) {
        if (window->waitingIn_ != nullptr)
            return true;
        const QWidget* focus = window->FocusWidget();
        return focus == nullptr || focus->focusPolicy() == Qt::NoFocus;
    };
    WWindow* before = kept_.tabAfter.Get();
    // Windows that are still waiting or cannot take the focus are stepped over; at most 1000 steps
    // are taken.
    for (int step = 0; before != nullptr && passedOver(before) && step < 1000; ++step)
        before = before->kept_.tabAfter.Get();
    QWidget* focus = FocusWidget();
    QWidget* previous =
        (before != nullptr && before->waitingIn_ == nullptr) ? before->FocusWidget() : nullptr;
    // A predecessor is given only within the same top-level window, because Qt's setTabOrder links
    // widgets of one window only.
    return (focus != nullptr && previous != nullptr && previous->window() == focus->window()) ? previous
                                                                                              : nullptr;
}

void WWindow::Apply(const Settings& change) {
    QWidget* widget = widget_.data();
    if (widget == nullptr)
        return;
    // Only the settings present in the change are applied; without a widget nothing is applied.
    if (change.toolTip)
        widget->setToolTip(ToQt(*change.toolTip));
    if (change.foreColor)
        SetPaletteColor(widget, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText},
                        *change.foreColor);
    if (change.backColor) {
        SetPaletteColor(widget, {QPalette::Window, QPalette::Base, QPalette::Button}, *change.backColor);
        // Other widgets need autoFillBackground for the Window colour to be painted behind them;
        // scroll areas are left without it.
        if (qobject_cast<QAbstractScrollArea*>(widget) == nullptr)
            widget->setAutoFillBackground(true);
    }
    if (change.tabStop)
        if (QWidget* focus = FocusWidget())
            focus->setFocusPolicy(*change.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void WWindow::AdoptWidget(QWidget* widget, WWindow* parent, int id) {
    widget_ = widget;
    parent_ = parent;
    id_ = id;
    platform::WidgetTag* tag = platform::MutableTag(widget);
    style_ = tag != nullptr ? tag->style : 0;
    // A font in the widget's tag wins over the parent's; with neither, font_ keeps what it had.
    if (tag != nullptr && !tag->font.isEmpty())
        font_ = WFont(WString(tag->font.toStdString()));
    else if (parent != nullptr)
        font_ = parent->GetFont();

    bridge_ = new WWindowBridge(this);
    widget->installEventFilter(bridge_);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        area->viewport()->installEventFilter(bridge_);
    if (tag != nullptr) {
        // The tag points back at this object, which lets FromWidget find it; bindable false keeps
        // any other object from binding the widget.
        tag->window = this;
        tag->bindable = false;
    }
    // A name given before the widget existed is applied now.
    if (!name_.IsEmpty())
        widget->setObjectName(ToQt(name_));
    AttachWidget(widget);
}

void WWindow::AttachWidget(QWidget*) {}

QWidget* WWindow::ItemWidget(int) {
    return nullptr;
}

void WWindow::ReleaseWidget() {
    // waitingIn_ is cleared before Unbind, so nothing reached from Unbind still sees this object
    // as waiting.
    if (platform::DialogItems* items = std::exchange(waitingIn_, nullptr))
        items->Unbind(id_, this);
    StartKept(nullptr);
    // OnReleaseWidget runs only when there is a widget to release.
    if (!widget_.isNull())
        OnReleaseWidget();
    // Deleting the bridge ends every connection and filter at once; it is not running past this
    // point, since a handler that ends the window returns straight through it.
    delete bridge_;
    bridge_ = nullptr;
    QWidget* widget = widget_.data();
    widget_.clear();
    if (widget == nullptr)
        return;
    // Released for good: no object can bind the widget again.
    if (platform::WidgetTag* tag = platform::MutableTag(widget)) {
        tag->window = nullptr;
        tag->bindable = false;
    }
    // Control objects the program kept beyond their window lose it now, not when Qt deletes it, so
    // they can be bound to the next window at once.
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (WWindow* owner = platform::TagOf(child).window)
            owner->ReleaseWidget();
    // Hidden at once but deleted later, so Qt does not delete a widget whose event may still be on
    // the stack.
    widget->hide();
    widget->deleteLater();
}

bool WWindow::FilterEvent(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain =
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        // Tab is taken over only for a window in a tab cycle, and only when the key reaches its
        // focus widget; otherwise Qt moves the focus.
        if (tabCycle_ && plain && watched == FocusWidget() &&
            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab))
            return FocusAlongTabCycle(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return false;
    }
    case QEvent::FocusIn:
        if (watched == FocusWidget()) {
            // The panel the focus enters is the one in use.
            if (WWindow* parent = GetParent(); parent != nullptr && tabCycle_)
                parent->latestTabCycle_ = tabCycle_;
            ProcessEvent(GotFocusEvent);
        }
        return false;
    case QEvent::ContextMenu: {
        // A disabled window gets no mouse input: its parent's menu opens instead.
        if (!popupMenu_ || widget_.isNull() || !widget_->isEnabled())
            return false;
        ShowPopupMenuAt(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        return false;
    }
}

void WWindow::ShowPopupMenuAt(const QPoint& globalPosition) {
    if (WPopupMenu* menu = popupMenu_.Get())
        menu->Popup(this, globalPosition);
}

bool WWindow::Show(bool show) {
    // A waiting item is hidden: hiding it needs no widget.
    QWidget* widget = show ? EnsureWidget() : GetWidget();
    if (widget == nullptr)
        return false;
    // isHidden reflects this widget's own state, not its ancestors', so the previous visibility is
    // returned as it was set.
    const bool wasVisible = !widget->isHidden();
    widget->setVisible(show);
    return wasVisible;
}

bool WWindow::IsVisible() const {
    return !widget_.isNull() && !widget_->isHidden();
}

bool WWindow::Enable(bool enable) {
    QWidget* widget = GetWidget();
    // A waiting item keeps the state until its widget is built.
    if (widget == nullptr)
        return waitingIn_ != nullptr && std::exchange(kept_.enabled, enable);
    const bool wasEnabled = widget->isEnabled();
    widget->setEnabled(enable);
    return wasEnabled;
}

bool WWindow::IsEnabled() const {
    QWidget* widget = GetWidget();
    return widget != nullptr ? widget->isEnabled() : kept_.enabled;
}

WString WWindow::GetText() const {
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return kept_.text;
    // A top-level widget shows its title, whatever its class.
    if (widget->isWindow())
        return FromQt(widget->windowTitle());
    if (auto* label = qobject_cast<QLabel*>(widget))
        return FromQt(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return FromQt(button->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return FromQt(box->title());
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return FromQt(edit->text());
    if (auto* edit = qobject_cast<QTextEdit*>(widget))
        return FromQt(edit->toPlainText());
    // Any other widget falls back to its window title, as SetText does.
    return FromQt(widget->windowTitle());
}

void WWindow::SetText(const WString& text) {
    QWidget* widget = EnsureWidget();
    if (widget == nullptr)
        return;
    const QString value = ToQt(text);
    if (widget->isWindow())
        widget->setWindowTitle(value);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(value);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        box->setTitle(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(value);
    else if (auto* edit = qobject_cast<QTextEdit*>(widget))
        edit->setPlainText(value);
    else
        widget->setWindowTitle(value);
}

void WWindow::SetFont(const WFont& font) {
    // font_ and the flag are stored even without a widget, so ApplyKept can replay the font once
    // the widget is built.
    font_ = font;
    kept_.settings.font = true;
    if (QWidget* target = ClientWidget())
        target->setFont(font.ScreenFont());
}

void WWindow::SetForeColor(const WColor& color) {
    // The value is also kept in kept_.settings, so a waiting item gets it when built, and Apply
    // shows it now when there is a widget.
    Apply(KeepOne(kept_.settings, &Settings::foreColor, color));
}

void WWindow::SetBackColor(const WColor& color) {
    Apply(KeepOne(kept_.settings, &Settings::backColor, color));
}

bool WWindow::SetFocus() {
    // The item is built first because the focus goes to FocusWidget, which may differ from the
    // widget itself.
    EnsureWidget();
    QWidget* target = FocusWidget();
    if (target == nullptr)
        return false;
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

bool WWindow::HasFocus() const {
    QWidget* target = FocusWidget();
    return target != nullptr && target->hasFocus();
}

void WWindow::Move(int x, int y) {
    if (QWidget* widget = EnsureWidget())
        widget->move(x, y);
}

void WWindow::Move(int x, int y, int width, int height) {
    SetRectangle(WRect{x, y, width, height});
}

void WWindow::SetRectangle(const WRect& rectangle) {
    if (QWidget* widget = EnsureWidget())
        widget->setGeometry(rectangle.x, rectangle.y, rectangle.width, rectangle.height);
}

WRect WWindow::GetRectangle() const {
    QWidget* widget = GetWidget();
    if (widget == nullptr)
        return kept_.rectangle;
    const QRect geometry = widget->geometry();
    return WRect{geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

void WWindow::SetName(const WString& name) {
    name_ = name;
    if (!widget_.isNull())
        widget_->setObjectName(ToQt(name));
}

void WWindow::SetToolTip(const WString& text) {
    Apply(KeepOne(kept_.settings, &Settings::toolTip, text));
}

WString WWindow::GetToolTip() const {
    return widget_.isNull() ? kept_.settings.toolTip.value_or(WString()) : FromQt(widget_->toolTip());
}

void WWindow::SetTopmost(bool topmost) {
    QWidget* widget = EnsureWidget();
    if (widget == nullptr)
        return;
    if (!widget->isWindow()) {
        // A child widget can only be raised among its siblings.
        widget->raise();
        return;
    }
    // Changing the window flags hides the window; it comes back as it was.
    const bool visible = widget->isVisible();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (visible)
        widget->show();
}

void WWindow::BringToTop() {
    QWidget* widget = EnsureWidget();
    if (widget == nullptr)
        return;
    widget->raise();
    if (!widget->isWindow())
        return;
    const auto activate = [window = QPointer<QWidget>(widget)] {
        if (window.isNull() || !window->isVisible())
            return;
        // An open menu keeps the keyboard; each close hands it back to the menu below.
        for (int depth = 0; depth < kMaxOpenMenus && QApplication::activePopupWidget() != nullptr; ++depth)
            QApplication::activePopupWidget()->close();
        window->activateWindow();
    };
    activate();
    // The menu bar opens a highlighted submenu only after it has told of the highlighting, so a
    // handler of that event would lose the activation to the menu at once: once more after it.
    QTimer::singleShot(0, widget, activate);
}

void WWindow::Update(bool) {
    // Nothing of a waiting item is on the screen.
    if (widget_.isNull())
        return;
    // A visible widget is repainted at once; a hidden one only has a repaint scheduled.
    if (widget_->isVisible())
        widget_->repaint();
    else
        widget_->update();
}

void WWindow::SetPopupMenu(WPopupMenu* menu) {
    popupMenu_ = menu;
}

WPopupMenu* WWindow::GetPopupMenu() const {
    return popupMenu_.Get();
}

void WWindow::InvokeHelp() {
    WHelpEventData data{this, id_, helpContextId_};
    const WObjectGuard self = Guard();
    // The help request ends when a handler takes it or ends the window.
    if (ProcessEvent(HelpEvent, &data) || !self.IsAlive())
        return;
    // The request goes up to the form, as the window help message does.
    WWindow* form = nullptr;
    // The form is the nearest ancestor whose widget is top-level.
    for (WWindow* window = GetParent(); window != nullptr && form == nullptr; window = window->GetParent())
        if (window->GetWidget() != nullptr && window->GetWidget()->isWindow())
            form = window;
    if (form != nullptr) {
        const WObjectGuard formGuard = form->Guard();
        // The help request also stops when either the window or the form has been ended.
        if (form->ProcessEvent(HelpEvent, &data) || !self.IsAlive() || !formGuard.IsAlive())
            return;
    }
    // A registered handler replaces the built-in help popup.
    if (platform::HelpPopupHandler handler = platform::GetHelpPopupHandler())
        handler(this, helpContextId_);
    else
        platform::HelpShowPopup(EnsureWidget(), helpContextId_);
}

bool WWindow::AddToolbarWidget(QWidget*) {
    return false;
}

bool WWindow::AdoptOwnedForm(WForm*) {
    return false;
}

void WWindow::SetTabOrder(std::initializer_list<WWindow*> chain) {
    SetTabOrder(std::span<WWindow* const>(chain.begin(), chain.size()));
}

void WWindow::SetTabOrder(std::span<WWindow* const> chain) {
    QWidget* previous = nullptr;
    WWindow* previousWindow = nullptr;
    for (WWindow* window : chain) {
        if (window == nullptr)
            continue;
        // A waiting window takes its place in the chain when its widget is built.
        if (window->waitingIn_ != nullptr) {
            window->kept_.tabAfter = previousWindow;
            previousWindow = window;
            continue;
        }
        QWidget* widget = window->FocusWidget();
        if (widget == nullptr)
            continue;
        // Widgets in different top-level windows are not linked, but the chain still moves on. For
        // [a, b waiting, c], a is linked to c now and b keeps a as the window before it.
        if (previous != nullptr && previous->window() == widget->window())
            QWidget::setTabOrder(previous, widget);
        previous = widget;
        previousWindow = window;
    }
}

void WWindow::SetTabStop(bool tabStop) {
    Apply(KeepOne(kept_.settings, &Settings::tabStop, tabStop));
}

void WWindow::SetTabCycle(std::initializer_list<WWindow*> cycle) {
    SetTabCycle(std::span<WWindow* const>(cycle.begin(), cycle.size()));
}

void WWindow::SetTabCycle(std::span<WWindow* const> cycle) {
    // One shared list of weak pointers is made per call, so members that die leave empty entries
    // instead of being kept alive.
    auto members = std::make_shared<std::vector<WWeakPtr<WWindow>>>();
    for (WWindow* window : cycle)
        if (window != nullptr)
            members->emplace_back(window);
    for (WWindow* window : cycle)
        if (window != nullptr) {
            // A window named in several cycles keeps only the last one, and each member's parent
            // marks it as its latest cycle.
            window->tabCycle_ = members;
            if (WWindow* parent = window->GetParent())
                parent->latestTabCycle_ = members;
        }
}

bool WWindow::FocusAlongTabCycle(bool forward) {
    // Only the cycle of the panel opened last holds; from an earlier one Tab goes into that panel.
    WWindow* parent = GetParent();
    const std::shared_ptr<std::vector<WWeakPtr<WWindow>>> latest =
        parent != nullptr ? parent->latestTabCycle_.lock() : nullptr;
    // When the parent's latest cycle is a different one, Tab enters it instead: the first visible,
    // enabled member going forward, the last one going backwards.
    if (latest != nullptr && latest != tabCycle_) {
        WWindow* entry = nullptr;
        for (std::size_t i = 0; i < latest->size() && entry == nullptr; ++i) {
            WWindow* member = (*latest)[forward ? i : latest->size() - 1 - i].Get();
            if (member != nullptr && member->IsVisible() && member->IsEnabled())
                entry = member;
        }
        return entry != nullptr && entry->SetFocus();
    }
    const std::vector<WWeakPtr<WWindow>>& members = *tabCycle_;
    const auto self = std::find_if(members.begin(), members.end(),
                                   [this](const WWeakPtr<WWindow>& m) { return m.Get() == this; });
    if (self == members.end())
        return false;
    const std::size_t count = members.size();
    const std::size_t at = static_cast<std::size_t>(self - members.begin());
    for (std::size_t step = 1; step < count; ++step) {
        // The walk wraps around the cycle. With 4 members and this one at index 1, going backwards
        // tries 0, then 3, then 2.
        const std::size_t next = forward ? (at + step) % count : (at + count - step) % count;
        WWindow* candidate = members[next].Get();
        if (candidate != nullptr && candidate->IsVisible() && candidate->IsEnabled()) {
            candidate->SetFocus();
            return true;
        }
    }
    // No other member can take the focus: the key stays with this one.
    return true;
}

WWindow* WWindow::GetActiveWindow() {
    return FromWidget(QApplication::activeWindow());
}

WWindow* WWindow::FromWidget(const QWidget* widget) {
    // The walk goes up the parent chain and returns the first widget whose tag names a window
    // object.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (WWindow* window = platform::TagOf(w).window)
            return window;
    return nullptr;
}
