/*
 * Creates a QToolBar inside a form and records each button as its command id paired with its
 * QAction. Each action's triggered signal leads to ButtonClicked, which offers the click to
 * ClickEvent handlers first and then to the attached WToolbarData. The bar reaches the parent
 * through AddToolbarWidget, so it can be created only on a window that accepts it. Releasing the
 * widget drops the button records.
 */
#include "WToolbar.h"

#include "DialogBuilder.h"
#include "PaintedIcon.h"
#include "WApplication.h"
#include "WToolbarData.h"

#include <QAction>
#include <QToolBar>

namespace {

QString ToQt(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

} // namespace

WToolbar::~WToolbar() {
    // Released here rather than left to WWindow's destructor, so the virtual OnReleaseWidget still
    // reaches this class's override and clears buttons_.
    ReleaseWidget();
}

bool WToolbar::Accepts(const QWidget* widget) const {
    return qobject_cast<const QToolBar*>(widget) != nullptr;
}

bool WToolbar::Create(WWindow* parent, const WString& text, const WRect&, unsigned style) {
    // A second creation, a missing parent, and a parent without a widget are all refused.
    if (IsCreated() || parent == nullptr || parent->GetWidget() == nullptr)
        return false;
    platform::EnsureGuiApplication();
    // The tag carries the style that AdoptWidget later reads into the window object.
    auto* bar = new platform::Tagged<QToolBar>(ToQt(text), parent->GetWidget());
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->tag.style = style;
    // WWindow's own AddToolbarWidget refuses every widget, so only a parent that overrides it can
    // host the bar. On refusal the bar is deleted and nothing is adopted.
    if (!parent->AddToolbarWidget(bar)) {
        delete bar;
        return false;
    }
    bar->setVisible((style & platform::style::Visible) != 0);
    AdoptWidget(bar, parent, 0);
    return true;
}

bool WToolbar::CreateFromResource(WWindow*, const WResourceID&) {
    return false;
}

void WToolbar::AddButton(int image, int commandId, const WString& toolTip, const WString& caption) {
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    // Without a bar the button is neither shown nor recorded.
    if (bar == nullptr)
        return;
    // The action is a child of the bar, so Qt deletes it with the bar, and the QPointer kept in
    // Button then reads null.
    auto* action = new QAction(platform::StandardToolbarIcon(image), ToQt(caption), bar);
    action->setToolTip(ToQt(toolTip));
    // A single captioned button switches the whole bar to text beside icons, including the buttons
    // added before it.
    if (!caption.IsEmpty())
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(action);
    if (QWidget* button = bar->widgetForAction(action))
        button->setFocusPolicy(Qt::NoFocus);
    // The one place where a tool-bar button's clicks become events.
    QObject::connect(action, &QAction::triggered, Bridge(), [this, commandId] { ButtonClicked(commandId); });
    // Ids are not checked for duplicates; lookups by command id find the first button with it.
    buttons_.push_back(Button{commandId, action});
}

void WToolbar::AddSeparator() {
    if (auto* bar = qobject_cast<QToolBar*>(GetWidget()))
        bar->addSeparator();
}

int WToolbar::GetButtonCount() const {
    return static_cast<int>(buttons_.size());
}

QAction* WToolbar::GetButtonAction(int commandId) const {
    for (const Button& button : buttons_)
        if (button.commandId == commandId)
            return button.action.data();
    return nullptr;
}

QWidget* WToolbar::GetButtonWidget(int commandId) const {
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    QAction* action = GetButtonAction(commandId);
    return (bar != nullptr && action != nullptr) ? bar->widgetForAction(action) : nullptr;
}

void WToolbar::SetToolbarData(WToolbarData* data) {
    // data_ is weak: once the list is destroyed, Get() returns null and clicks only raise
    // ClickEvent.
    data_ = data;
}

void WToolbar::ButtonClicked(int commandId) {
    WCommandEventData data{commandId, nullptr, nullptr};
    const WObjectGuard self = Guard();
    // A true result means a handler took the click. The command table also stays out of it when a
    // handler has ended the tool bar.
    if (ProcessEvent(ClickEvent, &data) || !self.IsAlive())
        return;
    if (WToolbarData* list = data_.Get())
        list->Dispatch(commandId, &data);
}

void WToolbar::OnReleaseWidget() {
    // Only the records are dropped here; the actions themselves go with the bar.
    buttons_.clear();
}
