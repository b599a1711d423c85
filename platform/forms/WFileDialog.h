#pragma once

#include "platform/base/FilePath.h"
#include "platform/base/WString.h"

#include <string>

class QWidget;

// An open or save-as dialog. The program presets a file name in its own path form, such as
// baseDirectory + "\Turniere\*.rtf" or ".\*.rtf": the folder part says where the dialog starts
// (a relative folder counts from the base directory), a last part with '*' or '?' is the filter,
// any other last part is the proposed file name. With an automation script installed the script
// answers and no dialog is shown.
class WFileDialog {
  public:
    // Flags of the Windows dialog the program may pass; only the overwrite prompt changes anything
    // here, the others describe what this dialog does anyway.
    static constexpr unsigned OverwritePrompt = 0x2;

    // The base directory is the process's current directory when the dialog object is made.
    WFileDialog();

    void SetOwner(QWidget* owner) { owner_ = owner; }
    void SetFlags(unsigned flags) { flags_ = flags; }
    // The folder used when the preset has none; "C:\" means the base directory.
    void SetInitialDirectory(const WString& directory) { initialDirectory_ = directory; }
    void SetFileName(const WString& preset) { preset_ = preset; }

    // True when the user chose a file; GetFileName then names it, after Cancel it is empty. The
    // chosen file becomes the preset of the next prompt.
    bool PromptOpen();
    bool PromptSave();
    const WFilePath& GetFileName() const { return chosen_; }

    // Where the dialog starts and what it shows, as the real dialog would get it.
    struct Start {
        std::string folder;       // native, absolute
        std::string filter;       // a pattern such as "*.rtf", or empty for all files
        std::string proposedName; // a file name to preselect, or empty
    };
    Start ResolveStart() const;

  private:
    bool Prompt(bool save);

    QWidget* owner_ = nullptr;
    unsigned flags_ = 0;
    WString initialDirectory_;
    WString baseDirectory_;
    WString preset_;
    WFilePath chosen_;
};
