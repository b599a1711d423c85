/*
 * Builds a top-level window, either empty or from a dialog template, and connects it to the form
 * events. BuildAndCreate makes a window holding a zero-margin vertical layout with one stretching
 * client widget that carries the dialog items; menu bars and tool bars later go into the same
 * layout above the client. Once the window is adopted it raises CreateEvent. After that,
 * FilterEvent turns the window's close, hide, activation and key events into form events, and
 * OnReleaseWidget takes the menu, accelerators and items down when the widget goes. Owned forms
 * are kept as weak pointers so that Destroy can end them first.
 */
#include "WForm.h"

#include "Accelerators.h"
#include "DialogBuilder.h"
#include "DialogUnits.h"
#include "PaintedIcon.h"
#include "WApplication.h"
#include "WMenu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

QString ToQt(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

// Without Caption the window is frameless. With it, CustomizeWindowHint drops the default
// title-bar buttons, so only the ones the style asks for appear: Caption|SystemMenu gives a title
// and a close box, but no minimise or maximise box.
Qt::WindowFlags WindowFlagsFor(unsigned formStyle) {
    Qt::WindowFlags flags = Qt::Window;
    if (!(formStyle & platform::style::Caption))
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (formStyle & platform::style::SystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (formStyle & platform::style::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (formStyle & platform::style::MaximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

WForm::WForm() = default;

WForm::~WForm() {
    ReleaseWidget();
}

bool WForm::Create(WWindow* parent, const WString& text, const WRect& rectangle, unsigned style) {
    if (IsCreated())
        return false;
    platform::DialogItem form;
    form.kind = platform::ControlKind::Form;
    form.text = text.GetText();
    form.style = style;
    return BuildAndCreate(parent, form, QRect(rectangle.x, rectangle.y, rectangle.width, rectangle.height),
                          {});
}

bool WForm::CreateFromResource(WWindow* parent, const WResourceID& id) {
    if (IsCreated())
        return false;
    // The first template item describes the form itself; the remaining items are its controls,
    // which is why a template without a leading Form item is refused.
    const platform::DialogTemplate* resource = platform::FindDialogTemplate(id);
    if (resource == nullptr || resource->items.empty() ||
        resource->items[0].kind != platform::ControlKind::Form)
        return false;
    platform::EnsureGuiApplication();
    const platform::DialogItem& form = resource->items[0];
    // The template's dialog units become pixels at the screen's logical dpi, after the GUI
    // application is ensured.
    const QRect pixels =
        platform::DialogRectToPixels(form.x, form.y, form.width, form.height, platform::ScreenLogicalDpi());
    // subspan(1) skips the form item, so Fill only sees controls.
    return BuildAndCreate(parent, form, pixels, resource->items.subspan(1));
}

bool WForm::BuildAndCreate(WWindow* parent, const platform::DialogItem& form, const QRect& pixels,
                           std::span<const platform::DialogItem> items) {
    platform::EnsureGuiApplication();
    const int dpi = platform::ScreenLogicalDpi();
    QWidget* parentWidget = (parent != nullptr) ? parent->GetWidget() : nullptr;

    // The window's tag keeps the style for later queries.
    auto* window = new platform::Tagged<QWidget>(parentWidget, WindowFlagsFor(form.style));
    window->setWindowTitle(ToQt(form.text));
    window->tag.style = form.style;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    // Stretch factor 1 gives all spare height to the client, so bars inserted above it keep their
    // natural height.
    layout->addWidget(client, 1);
    client_ = client;
    layout_ = layout;

    // A template without a font, or with an empty one, gets the dialog font "8.MS Sans Serif".
    const WFont dialogFont(
        WString((form.font != nullptr && *form.font != '\0') ? form.font : "8.MS Sans Serif"));
    client->setFont(dialogFont.ScreenFont());
    items_.Fill(client, items, dpi);

    // Clamped to 1 so that a zero-sized rectangle still gives a real window.
    window->resize(std::max(pixels.width(), 1), std::max(pixels.height(), 1));
    // A form's position counts from its parent's client area, a form without parent from the screen.
    QPoint origin;
    if (parent != nullptr && parent->ClientWidget() != nullptr)
        origin = parent->ClientWidget()->mapToGlobal(QPoint(0, 0));
    window->move(origin + pixels.topLeft());
    showMaximized_ = (form.style & platform::style::Maximized) != 0;
    shownOnce_ = false;

    // The window is adopted and the dialog font set before CreateEvent, so handlers see a complete
    // form.
    AdoptWidget(window, parent, 0);
    WWindow::SetFont(dialogFont);
    if (parent != nullptr)
        parent->AdoptOwnedForm(this);

    const WObjectGuard self = Guard();
    const bool handled = ProcessEvent(CreateEvent);
    // A CreateEvent handler may delete this object or destroy the window; either way creation
    // reports failure and no member is touched.
    if (!self.IsAlive() || !IsCreated())
        return false;
    // An unhandled CreateEvent leaves the rest to the library: a visible template is shown.
    if (!handled && (form.style & platform::style::Visible) && GetWidget()->isHidden())
        Show(true);
    return true;
}

bool WForm::Destroy() {
    if (!IsCreated() || IsDestroying())
        return false;
    // Owned windows go first, as on Windows.
    const std::vector<WWeakPtr<WForm>> owned = std::move(ownedForms_);
    ownedForms_.clear();
    const WObjectGuard self = Guard();
    for (const WWeakPtr<WForm>& form : owned)
        if (WForm* child = form.Get())
            child->Destroy();
    // A child's Destroy may have ended this form as well; the guard stops the call from touching
    // it after that.
    if (!self.IsAlive())
        return true;
    return DestroyWindow();
}

void WForm::OnReleaseWidget() {
    if (QWidget* window = GetWidget())
        platform::DetachAccelerators(window);
    // The bar leaves the layout before the menu releases it.
    if (!layout_.isNull())
        layout_->setMenuBar(nullptr);
    if (WMenu* menu = menu_.Get())
        menu->ReleaseMenuBar();
    menu_ = nullptr;
    client_.clear();
    layout_.clear();
    items_.Clear();
}

QWidget* WForm::ItemWidget(int itemId) {
    // A bound item's object takes its widget, as if it had always been there.
    return items_.Widget(itemId);
}

bool WForm::Show(bool show) {
    QWidget* window = GetWidget();
    if (window == nullptr)
        return false;
    // The return value is the visibility before the call, for both showing and hiding.
    const bool wasVisible = !window->isHidden();
    if (!show) {
        window->hide();
        return wasVisible;
    }
    // Only the first show is maximised; later shows keep whatever size the window has.
    if (showMaximized_ && !shownOnce_)
        window->showMaximized();
    else
        window->show();
    shownOnce_ = true;
    window->activateWindow();
    return wasVisible;
}

void WForm::Close() {
    // Posted rather than sent, so Close returns before the CloseEvent handlers run; the request
    // then goes through the Close case of FilterEvent.
    if (QWidget* window = GetWidget())
        QCoreApplication::postEvent(window, new QCloseEvent());
}

void WForm::Center() {
    QWidget* window = GetWidget();
    if (window == nullptr)
        return;
    QRect area;
    WWindow* parent = GetParent();
    // The parent's frame is the centring area; without a parent it is the available area of the
    // window's screen, and an empty area leaves the window where it is.
    if (parent != nullptr && parent->GetWidget() != nullptr)
        area = parent->GetWidget()->frameGeometry();
    else if (QScreen* screen = window->screen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

bool WForm::SetIcon(const WResourceID& id) {
    QWidget* window = GetWidget();
    const platform::IconResource* icon = platform::FindIcon(id);
    if (window == nullptr || icon == nullptr || icon->paint == nullptr)
        return false;
    window->setWindowIcon(platform::PaintedIcon(icon->paint, icon->units));
    return true;
}

bool WForm::SetMenu(WMenu* menu) {
    QWidget* window = GetWidget();
    if (window == nullptr || menu == nullptr || !menu->IsLoaded() || layout_.isNull())
        return false;
    // Any earlier menu is detached first, so its bar and accelerators do not stay behind.
    DetachMenu();
    QMenuBar* bar = menu->CreateMenuBar(window);
    layout_->setMenuBar(bar);
    GrowForBar(bar);
    menu_ = menu;
    platform::AttachAccelerators(window, this);
    return true;
}

WMenu* WForm::GetMenu() const {
    return menu_.Get();
}

WMenu* WForm::DetachMenu() {
    // menu_ is cleared before the bar is released, and the previous menu is returned even if it
    // was null.
    WMenu* menu = menu_.Get();
    menu_ = nullptr;
    if (QWidget* window = GetWidget())
        platform::DetachAccelerators(window);
    if (!layout_.isNull())
        layout_->setMenuBar(nullptr);
    if (menu != nullptr)
        menu->ReleaseMenuBar();
    return menu;
}

bool WForm::AddToolbarWidget(QWidget* toolbar) {
    if (layout_.isNull() || client_.isNull() || toolbar == nullptr)
        return true;
    // Each tool bar is inserted right above the client, so they stack in call order: after A and
    // then B, the layout holds A, B, client, with the menu bar above them all.
    layout_->insertWidget(layout_->indexOf(client_.data()), toolbar);
    GrowForBar(toolbar);
    return true;
}

bool WForm::AdoptOwnedForm(WForm* form) {
    // Expired entries and an earlier entry for the same form are dropped, so each owned form is
    // listed once.
    std::erase_if(ownedForms_, [form](const WWeakPtr<WForm>& f) { return !f || f.Get() == form; });
    ownedForms_.push_back(form);
    return true;
}

void WForm::GrowForBar(QWidget* bar) {
    // The client area keeps its size, as a menu bar adds to a Windows window's height.
    QWidget* window = GetWidget();
    // A maximised window, or one to be shown maximised, has its size set by the screen, so it is
    // not grown.
    if (window == nullptr || showMaximized_ || window->isMaximized())
        return;
    window->resize(window->width(), window->height() + bar->sizeHint().height());
}

void WForm::RequestHelpForFocus() {
    QWidget* focus = QApplication::focusWidget();
    WWindow* target = nullptr;
    // Help goes to the focused control's object when the focus lies in this window and belongs to
    // a wrapped widget; otherwise it goes to the form.
    if (focus != nullptr && focus->window() == GetWidget())
        target = WWindow::FromWidget(focus);
    (target != nullptr ? target : this)->InvokeHelp();
}

bool WForm::FilterEvent(QObject* watched, QEvent* event) {
    if (watched != GetWidget())
        return WWindow::FilterEvent(watched, event);
    switch (event->type()) {
    case QEvent::Close:
        // The close box, Alt+F4 and Close only ask; the CloseEvent handler decides.
        event->ignore();
        if (!IsDestroying())
            ProcessEvent(CloseEvent);
        return true;
    case QEvent::Hide:
        if (!IsDestroying())
            ProcessEvent(HideEvent);
        // Hide and activation are reported but still handed on to Qt.
        return false;
    case QEvent::WindowActivate:
        ProcessEvent(GotFocusEvent);
        return false;
    case QEvent::FocusIn:
        // The form window's FocusIn is passed to Qt without reaching the base filter.
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Removing the keypad flag lets a keypad key count the same as the main key.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
            ProcessEvent(CancelEvent);
            return true;
        }
        if (key->key() == Qt::Key_F1 && modifiers == Qt::NoModifier) {
            RequestHelpForFocus();
            return true;
        }
        if (key->key() == Qt::Key_F4 && modifiers == Qt::AltModifier) {
            // Alt+F4 raises CloseEvent at once here instead of posting a close request.
            ProcessEvent(CloseEvent);
            return true;
        }
        return false;
    }
    default:
        return WWindow::FilterEvent(watched, event);
    }
}
