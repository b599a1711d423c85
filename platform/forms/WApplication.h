#pragma once

#include "WEventGenerator.h"
#include "platform/base/WString.h"

class QApplication;
class WForm;
class WWindow;

namespace platform {

// The QApplication of the process, created on first need with an argument list that lives as long
// as the process. Windows call it before they make a widget, so objects built during static
// initialisation need no Qt at all.
QApplication* EnsureGuiApplication();

} // namespace platform

// The one application object. Its constructor makes it the global application returned by
// GetApplication; its destructor clears that again.
class WApplication : public WEventGenerator {
  public:
    // Commands of ShowHelp.
    static constexpr unsigned HelpContext = 1;
    static constexpr unsigned HelpQuit = 2;
    static constexpr unsigned HelpContents = 3;

    WApplication();
    ~WApplication() override;

    static WApplication* GetApplication();

    // Posts the quit request to the message loop: RunMessageLoop returns exitCode once control is
    // back in the loop.
    static void Quit(WApplication* application, int exitCode);

    WForm* GetMainWindow() const { return mainWindow_; }
    void SetMainWindow(WForm* form) { mainWindow_ = form; }

    // The help file of all later help requests, in program form ("C:\...\Hilfe_4.hlp").
    void SetHelpFile(const WString& path);
    // A request to the help engine: HelpContents opens the help window on the contents of the help
    // file (file, if given, else the application's); HelpContext shows the topic `data` as a pop-up;
    // HelpQuit closes the help windows. The window and owner only say where the request comes from.
    bool ShowHelp(WWindow* window, unsigned command, unsigned long data = 0, const WString& file = WString(),
                  WWindow* owner = nullptr);

  protected:
    // The record that StartEvent, RunEvent and EndEvent carry.
    WApplicationEventData eventData_;

  private:
    WForm* mainWindow_ = nullptr;
};

// Runs QApplication::exec and returns the code the quit request carried.
int RunMessageLoop();
