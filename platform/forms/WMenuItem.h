#pragma once

#include "WEventGenerator.h"
#include "platform/base/WString.h"

#include <QAction>
#include <QPointer>

class QObject;
class WMenu;

// One item of a menu. Choosing it, by mouse, by its menu key or by an accelerator, raises
// ClickEvent with a WCommandEventData, unless the item or one of its menus is disabled.
class WMenuItem : public WEventGenerator {
  public:
    WMenuItem(WMenu* menu, const WString& text, int commandId, bool enabled);
    ~WMenuItem() override;

    int GetCommandId() const { return commandId_; }
    const WString& GetText() const { return text_; }
    WMenu* GetMenu() const { return menu_; }

    // Enabled itself and in every menu above it.
    bool IsEnabled() const;
    void Enable(bool enable = true);

    // Raises ClickEvent when the item is enabled; true when a handler took it.
    bool Choose();

    QAction* GetAction() const { return action_.data(); }

  private:
    WMenu* menu_;
    WString text_;
    int commandId_;
    bool enabled_;
    QPointer<QAction> action_;
    QObject* context_ = nullptr;
};
