#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>

#include <optional>
#include <string>
#include <vector>

class QPrintDialog;

namespace printtest {

// How the user answers one real print dialog.
struct Answer {
    std::optional<QString> choose; // a printer by name, "PDF" for the file item; nothing: as proposed
    std::optional<QString> type;   // a file typed over the proposal
    // The options "Kopien", "Sortieren" and "Umgekehrt"; nothing: as proposed.
    std::optional<int> copies{};
    std::optional<bool> collate{};
    std::optional<bool> reverse{};
};

// What one real print dialog showed before it was answered.
struct Shown {
    QString selected; // the selected printer, "PDF" for the file item
    QString file;     // the file box
    int spinBoxes;    // spin boxes on the expanded options: the copies' only, unless a range is offered
    int copies = 0;
    bool collate = false;
    bool reverse = false;
    bool properties = false; // a button "Eigenschaften" to be seen
};

// Answers the real print dialogs as a user at the keyboard: notes what each one proposes, opens
// its options, chooses and types as told, and presses Enter. Anything else that turns modal (a
// question whether to overwrite a file) is noted and rejected, and a print dialog still open after
// its Enter is noted and cancelled.
class RealPrintDialogUser {
  public:
    // One answer per dialog; a dialog beyond them takes the proposal.
    explicit RealPrintDialogUser(std::vector<Answer> answers = {});

    std::vector<Shown> shown;
    std::vector<std::string> unexpected;

  private:
    void Act();

    std::vector<Answer> answers_;
    QPointer<QPrintDialog> answered_;
    QTimer poll_;
};

} // namespace printtest
