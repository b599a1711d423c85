/*
 * Shows an open or save dialog whose start comes from a preset path in program form, or takes the
 * answer from an automation script when one runs. ResolveStart splits the preset into folder and
 * last part, maps the folder to an absolute host path against the base directory, and reads a last
 * part with wildcards as a filter, anything else as a proposed name. Prompt stores an accepted
 * path as the chosen path and as the next preset.
 */
#include "WFileDialog.h"

#include "Automation.h"
#include "platform/base/RunTime.h"

#include <QDir>
#include <QFileDialog>

namespace {

// Only these four spellings count; such a folder resolves to the base directory.
bool IsRootOfDriveC(const std::string& path) {
    return path == "C:\\" || path == "c:\\" || path == "C:" || path == "c:";
}

// Keeps a lone "/", so "/tmp//" becomes "/tmp" and "/" stays "/".
std::string TrimTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

// Relative folders resolve against the directory current when the dialog object was made.
WFileDialog::WFileDialog() : baseDirectory_(platform::CurrentDirectory()) {}

WFileDialog::Start WFileDialog::ResolveStart() const {
    const std::string base = baseDirectory_.IsEmpty() ? std::string(".") : baseDirectory_.Std();
    // An empty folder, the C root, or one MapPath cannot map gives the base; a relative mapped
    // result is joined onto the base.
    auto toAbsoluteFolder = [&base](const std::string& programFolder) -> std::string {
        if (programFolder.empty() || IsRootOfDriveC(programFolder))
            return base;
        std::string native = platform::MapPath(WString(programFolder)).value_or(std::string());
        // A leading "C:" without a separator is relative on Windows; treat it like any relative path.
        if (native.empty())
            return base;
        if (native.front() != '/')
            native = base + "/" + native;
        return TrimTrailingSeparators(native);
    };

    Start start;
    const std::string& preset = preset_.Std();
    // Both separators count, so "C:\data\x.rtf" splits into "C:\data\" and "x.rtf".
    const auto separator = preset.find_last_of("/\\");
    std::string folderPart = separator == std::string::npos ? std::string() : preset.substr(0, separator + 1);
    std::string lastPart = separator == std::string::npos ? preset : preset.substr(separator + 1);
    // "C:name" names a file in the drive's folder.
    if (separator == std::string::npos && lastPart.size() >= 2 && lastPart[1] == ':') {
        // For "C:x.rtf" the folder becomes "C:\" and the name "x.rtf"; that folder then resolves
        // to the base directory.
        folderPart = lastPart.substr(0, 2) + "\\";
        lastPart = lastPart.substr(2);
    }
    // Without a folder in the preset, the initial directory picks the start folder.
    if (folderPart.empty())
        start.folder = toAbsoluteFolder(initialDirectory_.Std());
    else if (IsRootOfDriveC(folderPart))
        start.folder = base;
    else
        start.folder = toAbsoluteFolder(folderPart);
    // "." and ".." as folder components resolve against the base directory; QDir cleans them.
    start.folder = QDir::cleanPath(QString::fromStdString(start.folder)).toStdString();
    // Any * or ? makes the last part a filter such as "*.rtf", never a proposed name.
    if (lastPart.find_first_of("*?") != std::string::npos)
        start.filter = lastPart;
    else
        start.proposedName = lastPart;
    return start;
}

bool WFileDialog::PromptOpen() {
    return Prompt(false);
}

bool WFileDialog::PromptSave() {
    return Prompt(true);
}

bool WFileDialog::Prompt(bool save) {
    chosen_ = WFilePath();
    std::optional<std::string> answer;
    // A running automation script answers instead of the dialog, so no dialog is built.
    if (platform::AutomationScript* script = platform::GetAutomationScript()) {
        answer = script->AnswerFileDialog(preset_, save);
    } else {
        const Start start = ResolveStart();
        QFileDialog dialog(owner_, QString::fromUtf8(save ? "Speichern unter" : "Öffnen"),
                           QString::fromStdString(start.folder));
        // The same dialog on every desktop, and one that the offscreen tests can drive.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // The overwrite question appears only when the OverwritePrompt flag is set.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, (flags_ & OverwritePrompt) == 0);
        dialog.setLabelText(QFileDialog::LookIn, QString::fromUtf8("Suchen in:"));
        dialog.setLabelText(QFileDialog::FileName, QString::fromUtf8("Dateiname:"));
        dialog.setLabelText(QFileDialog::FileType, QString::fromUtf8("Dateityp:"));
        dialog.setLabelText(QFileDialog::Accept, QString::fromUtf8(save ? "Speichern" : "Öffnen"));
        dialog.setLabelText(QFileDialog::Reject, QString::fromUtf8("Abbrechen"));
        if (!start.filter.empty()) {
            dialog.setNameFilter(QString::fromStdString(start.filter));
            // A typed name without extension gets the filter's, so "*.rtf" saves "name.rtf".
            const std::string& f = start.filter;
            // Only a single "*.ext" pattern gives a default suffix; "*.*" fails the wildcard check
            // and "*" is too short.
            if (save && f.size() > 2 && f.compare(0, 2, "*.") == 0 &&
                f.find_first_of("*?", 2) == std::string::npos)
                dialog.setDefaultSuffix(QString::fromStdString(f.substr(2)));
        }
        if (!start.proposedName.empty())
            dialog.selectFile(QString::fromStdString(start.proposedName));
        // Cancel or an empty selection leaves the answer unset.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            answer = dialog.selectedFiles().front().toStdString();
    }
    // An empty answer counts as cancel too; chosen_ stays cleared from the start of Prompt.
    if (!answer || answer->empty())
        return false;
    chosen_ = WFilePath(WString(*answer));
    // The next prompt resolves its start folder and proposed name from this answer.
    preset_ = WString(*answer);
    return true;
}
