/*
 * Wraps one menu entry around a QAction. The action's triggered signal reaches Choose through a
 * private QObject. Choose raises ClickEvent with the command id only while the item and every menu
 * above it are enabled. Enable keeps the flag and the action's state in step.
 */
#include "WMenuItem.h"

#include "WApplication.h"
#include "WMenu.h"

#include <QAction>

namespace {

QString ToQt(const WString& text) {
    return QString::fromUtf8(text.GetText(), text.GetByteLength());
}

} // namespace

WMenuItem::WMenuItem(WMenu* menu, const WString& text, int commandId, bool enabled)
    : menu_(menu), text_(text), commandId_(commandId), enabled_(enabled) {
    platform::EnsureGuiApplication();
    action_ = new QAction(ToQt(text));
    action_->setEnabled(enabled);
    context_ = new QObject();
    // The connection hangs on context_, so deleting context_ in the destructor cuts it before the
    // action goes.
    QObject::connect(action_.data(), &QAction::triggered, context_, [this] { Choose(); });
}

WMenuItem::~WMenuItem() {
    delete context_;
    // The action may be the one whose trigger is being delivered right now.
    if (!action_.isNull())
        action_->deleteLater();
}

bool WMenuItem::IsEnabled() const {
    return enabled_ && (menu_ == nullptr || menu_->IsEnabled());
}

void WMenuItem::Enable(bool enable) {
    enabled_ = enable;
    if (!action_.isNull())
        action_->setEnabled(enable);
}

bool WMenuItem::Choose() {
    if (!IsEnabled())
        return false;
    WCommandEventData data{commandId_, this, menu_};
    return ProcessEvent(ClickEvent, &data);
}
