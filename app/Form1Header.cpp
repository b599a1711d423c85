/*
 * Handles the header and mode part of the main form: the text boxes for organiser, tournament
 * name, competition leader, referee and team count, and three yes/no check-box pairs for byes,
 * out-and-return and swapping. Each change or click handler writes what it reads into model
 * fields. The confirm command cb_ok_neuesTurnier_Click checks those fields in a fixed order, then
 * builds and saves the tournament file and offers team entry. Warnings go through ShowWarning,
 * which looks codes up in a numbered catalogue. The flags teamCountSetByProgram and
 * model.nameChangeExpected let the form write into its own boxes without its change handlers
 * treating that write as user input.
 */
#include "app/Form1.h"

#include "engine/ModeTable.h"
#include "engine/TournamentName.h"
#include "platform/base/FilePath.h"
#include "platform/base/RunTime.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WMessageBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/WindowRules.h"

#include <array>

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// Every warning in this file uses the exclamation icon and a single OK button, and its answer is
// not read.
void Warn(const WString& caption, const WString& text) {
    WMessageBox::Message(caption, text, MessageIcon::Exclamation, MessageButtons::Ok);
}

// One numbered warning: the code ShowWarning is called with, plus the caption and text of its
// message box.
struct CatalogueEntry {
    int code;
    const char* caption;
    const char* text;
};

// Code 18 is built from its number below.
constexpr std::array<CatalogueEntry, 12> kCatalogue{{
    {1, "Fehler Vor- Rückrunde", "Bestimmen Sie eindeutig, ob mit Vor- und Rückrunde gespielt werden soll"},
    {2, "Fehler Vor- Rückrunde",
     "Sie haben keine Angaben gemacht, ob sie mit Vor- oder Rückrunde spielen wollen"},
    {3, "Fehler Aussetzer",
     "Bestimmen Sie eindeutig, ob mit einem oder zwei Aussetzern gespielt werden soll"},
    {4, "Fehler Aussetzer",
     "Sie haben keine Angaben gemacht, ob sie mit keinem oder zwei Aussetzer spielen wollen"},
    {8, "Fehler Anzahl Mannschaften", "Sie haben über die Anzahl der Mannschaften keine Angaben gemacht"},
    {16, "Fehler Drehen", "Bestimmen Sie eindeutig, ob für die Rückrunde der Anschießer gedreht werden soll"},
    {19, "Fehler Nichtangetretene Mannschaft",
     "Geben Sie eindeutig an, was Sie wegen des Nichtantretens einer Mannschaft unternehmen wollen"},
    {20, "Fehler Nichtangetretene Mannschaft",
     "Bestimmen Sie, wie Sie wegen des Nichtantretens einer Mannschaft vorgehen wollen"},
    {21, "Hinweis Nichtangetretene Mannschaft",
     "Geben Sie nun ein neues Turnier über 'Datei'- 'neu' ein, beachten Sie dass Sie alle Angaben noch "
     "einmal\n  machen müssen "},
    {22, "Hinweis Turnierabbruch",
     "Die Berechnungen für den Turnierabbruch wurden durchgeführt.\n Sie können jetzt die Endergebnisse "
     "ausgeben."},
    {23, "Info Turnierabbruch",
     "Es wurde ein Turnierabbruch eingegeben, Sie können keine weiteren Ergebniseingaben machen"},
    {24, "Info Turnierabbruch",
     "Sie führen ein Turnier ohne Aussetzer durch, deswegen können Sie das Zwischenergebnis als\nEndergebnis "
     "verwenden. Zur Ausgabe gehen Sie im Menü auf 'Ausgeben' - 'Siegerliste ausgeben'"},
}};

// What a click on one box of a yes/no pair came to.
enum class PairClick { Unticked, Conflict, Ticked };

// The rule shared by the three mode pairs: a second tick in a pair is contradictory and unticks
// both; the flags mirror what the pair's own clicks made of it.
PairClick ClickPair(Form1& form, WCheckBox* own, WCheckBox* other, bool& ownTicked, bool& otherTicked,
                    int conflictCode) {
    // A click on the box this pair already records as ticked means the user is unticking it. Both
    // flags are cleared, and ClickPair never leaves both of them set.
    if (ownTicked) {
        ownTicked = false;
        otherTicked = false;
        return PairClick::Unticked;
    }
    // The other box is already ticked, so the pair is contradictory. The handler warns with the
    // pair's code, unticks both boxes on screen and clears both flags, so the user must choose
    // again. For example, ticking "ja" while "nein" is ticked gives warning 1 for the
    // out-and-return pair.
    if (otherTicked) {
        form.ShowWarning(conflictCode);
        own->SetChecked(false);
        other->SetChecked(false);
        ownTicked = false;
        otherTicked = false;
        return PairClick::Conflict;
    }
    // Neither box was ticked, so this box becomes the pair's choice.
    ownTicked = true;
    return PairClick::Ticked;
}

// The bye choice of a saved tournament chose its schedule; the box shows the stored choice again.
bool RefuseByeChange(Form1& form, WCheckBox* clicked, int shownOption) {
    // A new tournament may change its bye choice freely.
    if (!form.model.savedTournamentLoaded)
        return false;
    Warn("Aussetzer", "Bei einem gespeicherten Turnier kann die Anzahl der Aussetzer nicht geändert werden");
    // The click has already toggled the box; setting it to whether the stored byeOption matches
    // this box's option undoes that. For example, with stored option 2, a click on the option-0
    // box leaves that box unticked.
    clicked->SetChecked(form.model.byeOption == shownOption);
    return true;
}

} // namespace

bool Form1::textb_ausrichter_Change(WObject*, void*) {
    // The handler only supplies the box, its limit of 30 and the caption and text;
    // windowrules::CheckLength applies them.
    windowrules::CheckLength(textb_ausrichter, 30, "Länge Verein",
                             "Der Name des ausrichtenden Vereins darf nur 30 Zeichen lang sein");
    return true;
}

bool Form1::textb_turniername_Change(WObject*, void*) {
    windowrules::CheckLength(textb_turniername, 20, "Länge Turniername",
                             "Der Name des Turniers darf nur 20 Zeichen lang sein");
    // Once a name is stored, every file of the tournament is named after it: it may not change.
    if (!model.tournamentName.IsEmpty() && model.nameChangeExpected != 1) {
        Warn("Turniername", "Turniername darf nicht geändert werden");
        // Setting this to 1 before SetText makes the change event raised by the restore skip the
        // warning. That nested call then resets the flag to 0 itself.
        model.nameChangeExpected = 1;
        textb_turniername->SetText(model.tournamentName);
        textb_datum->SetFocus();
    }
    // The flag is reset on every pass, so a value of 1 exempts only the single change event raised
    // by the restore above.
    model.nameChangeExpected = 0;
    return true;
}

bool Form1::textb_wettkampfleiter_Change(WObject*, void*) {
    windowrules::CheckLength(textb_wettkampfleiter, 25, "Länge Wettkampfleiter",
                             "Der Name des Wettkampfleiters darf nur 25 Zeichen lang sein");
    return true;
}

bool Form1::textb_schiri_Change(WObject*, void*) {
    windowrules::CheckLength(textb_schiri, 25, "Länge Schiedsrichter",
                             "Der Name des Schiedsrichters darf nur 25 Zeichen lang sein");
    return true;
}

// Writes the team-count box while teamCountSetByProgram is true, so the change event this raises
// is not refused as a user edit. The old value is saved and restored, rather than set to false
// afterwards, so the flag stays right if this runs inside another program write.
void Form1::SetTeamCountBox(const WString& text) {
    const bool outer = teamCountSetByProgram;
    teamCountSetByProgram = true;
    textb_anzMannsch->SetText(text);
    teamCountSetByProgram = outer;
}

bool Form1::textb_anzMannsch_Change(WObject*, void*) {
    // The data files of a saved tournament hold its team count; another count would misread them.
    if (model.savedTournamentLoaded && !teamCountSetByProgram) {
        // Counts the refused attempts; the box is then restored from model.teamCountText, the
        // count the saved tournament was loaded with.
        ++model.teamCountChangeCount;
        Warn("Anzahl Mannschaften",
             "Bei einem gespeicherten Turnier kann die Anzahl der Mannschaften nicht geändert werden");
        SetTeamCountBox(model.teamCountText);
        return true;
    }
    // Text and number are kept apart: teamCountText is what a refused edit restores, and teamCount
    // drives the mode checks.
    model.teamCountText = textb_anzMannsch->GetText();
    model.teamCount = platform::TextToInt(model.teamCountText);
    // Counts above engine::kMaxModeTeams get warning 18, and the box is emptied through
    // SetTeamCountBox so the emptying is not refused as a user edit.
    if (model.teamCount > engine::kMaxModeTeams) {
        ShowWarning(18);
        SetTeamCountBox(WString());
        return true;
    }
    model.teamCountEntered = true;
    // The bye boxes show only for counts that engine::OffersByeChoice accepts, and they hide again
    // when a new count does not.
    ShowByesGroup(engine::OffersByeChoice(model.teamCount));
    return true;
}

bool Form1::checkb_auss_n_Click(WObject*, void*) {
    if (RefuseByeChange(*this, checkb_auss_n, 0))
        return true;
    // byeOption takes this box's value whatever ClickPair then makes of the click. The confirm
    // command decides whether a bye choice was made from the two tick flags, not from byeOption.
    model.byeOption = 0;
    ClickPair(*this, checkb_auss_n, checkb_auss_z, model.noByesTicked, model.twoByesTicked, 3);
    return true;
}

bool Form1::checkb_auss_z_Click(WObject*, void*) {
    if (RefuseByeChange(*this, checkb_auss_z, 2))
        return true;
    // This mirrors the "none" handler with option 2, and both boxes share conflict warning 3.
    model.byeOption = 2;
    ClickPair(*this, checkb_auss_z, checkb_auss_n, model.twoByesTicked, model.noByesTicked, 3);
    return true;
}

bool Form1::checkb_V_R_j_Click(WObject*, void*) {
    // outAndReturn follows the last box clicked. The confirm command reads it to decide whether
    // the swap question must be answered.
    model.outAndReturn = true;
    // A conflict unticks "nein", so the swap question applies again.
    if (ClickPair(*this, checkb_V_R_j, checkb_V_R_n, model.outAndReturnYesTicked, model.outAndReturnNoTicked,
                  1) == PairClick::Conflict)
        ShowSwapGroup(true);
    return true;
}

bool Form1::checkb_V_R_n_Click(WObject*, void*) {
    model.outAndReturn = false;
    // Without a return half there is nothing to swap.
    switch (ClickPair(*this, checkb_V_R_n, checkb_V_R_j, model.outAndReturnNoTicked,
                      model.outAndReturnYesTicked, 1)) {
    // Ticking "nein" hides the swap boxes and unticking it shows them again; a conflict leaves
    // their visibility as it was.
    case PairClick::Ticked:
        ShowSwapGroup(false);
        break;
    case PairClick::Unticked:
        ShowSwapGroup(true);
        break;
    case PairClick::Conflict:
        break;
    }
    return true;
}

bool Form1::checkb_dr_j_Click(WObject*, void*) {
    // The swap pair uses code 16 both for a conflict and, at confirmation, for a missing choice.
    model.swapInReturn = true;
    ClickPair(*this, checkb_dr_j, checkb_dr_n, model.swapYesTicked, model.swapNoTicked, 16);
    return true;
}

bool Form1::checkb_dr_n_Click(WObject*, void*) {
    model.swapInReturn = false;
    ClickPair(*this, checkb_dr_n, checkb_dr_j, model.swapNoTicked, model.swapYesTicked, 16);
    return true;
}

// Returns true when the name in the box is usable or empty; otherwise it warns with a reason and
// returns focus to the box. The reason depends on what engine::CharactersNotAllowedInName reports.
// No characters plus a name of "." or ".." gives the reserved-name text. No characters otherwise
// gives the too-long text. Any characters give a list of them.
bool Form1::CheckNameInBox() {
    // An empty name has its own message at each command.
    const WString name = textb_turniername->GetText();
    if (name.IsEmpty() || engine::TournamentModel::IsUsableTournamentName(name))
        return true;
    const std::vector<WString> characters = engine::CharactersNotAllowedInName(name);
    WString text;
    if (characters.empty() && (name == "." || name == "..")) {
        text = "Dieser Turniername kann nicht als Dateiname verwendet werden. Bitte wählen Sie einen anderen "
               "Namen.";
    } else if (characters.empty()) {
        text = "Der Turniername ist für die Dateinamen des Turniers zu lang. Bitte wählen Sie einen kürzeren "
               "Namen.";
    } else {
        text = "Der Turniername darf diese Zeichen nicht enthalten:";
        bool controlShown = false;
        for (const WString& character : characters) {
            // A control character cannot be seen in a message; it is named instead.
            const auto first = static_cast<unsigned char>(character.Std()[0]);
            // A name holding both a tab and a line feed lists "Steuerzeichen" only once, while
            // each printable character is listed as itself.
            const bool control = first < 0x20 || first == 0x7F;
            if (control && controlShown)
                continue;
            controlShown = controlShown || control;
            text += " " + (control ? WString("Steuerzeichen") : character);
        }
    }
    Warn("Turniername", text);
    textb_turniername->SetFocus();
    return false;
}

// The checks run in a fixed order and the first failure ends the command with nothing saved. They
// are: a usable name in the box, a non-empty stored name, an entered team count, an out-and-return
// choice, a bye choice when the count offers one, and a swap choice when out-and-return is on.
bool Form1::cb_ok_neuesTurnier_Click(WObject*, void*) {
    if (!CheckNameInBox())
        return true;
    // ReadHeaderFields runs before the name test, which reads model.tournamentName rather than the
    // box.
    ReadHeaderFields();
    if (model.tournamentName.IsEmpty()) {
        Warn("Turniername", "Bitte mindestens Turniername eingeben, bzw.Eingaben mit Ok-Button bestätigen");
        textb_turniername->SetFocus();
        return true;
    }
    if (!model.teamCountEntered) {
        ShowWarning(8);
        return true;
    }
    // An opened tournament's mode came from its file, whatever the boxes show.
    const bool outAndReturnChosen = model.outAndReturnYesTicked || model.outAndReturnNoTicked;
    if (!outAndReturnChosen && !model.savedTournamentLoaded) {
        ShowWarning(2);
        return true;
    }
    const bool byesNeeded = engine::OffersByeChoice(model.teamCount);
    const bool byesChosen = model.noByesTicked || model.twoByesTicked;
    if (byesNeeded && !byesChosen && !model.savedTournamentLoaded) {
        ShowWarning(4);
        return true;
    }
    // Unlike the two checks above, the swap choice is required even for an opened tournament
    // whenever outAndReturn is set.
    if (model.outAndReturn && !model.swapYesTicked && !model.swapNoTicked) {
        ShowWarning(16);
        return true;
    }
    label_1->SetText(model.tournamentName);
    BuildTournamentText();
    // SaveTournamentFile runs before the team question, whatever the answer turns out to be.
    SaveTournamentFile();
    tournamentAndTeamBuffer.Clear();
    const MessageAnswer answer = WMessageBox::Message("Mannschaften", "wollen Sie die Mannschaften eingeben?",
                                                      MessageIcon::Question, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes)
        return true;
    // A count below 1 gets the no-mode warning instead of opening team entry.
    if (model.teamCount < 1) {
        ShowNoModeWarning();
        return true;
    }
    SaveAndOpenTeamEntry();
    return true;
}

// Shows the first catalogue entry whose code matches and shows nothing for an unknown code. Code
// 18 is composed here so that its limit always follows engine::kMaxModeTeams.
void Form1::ShowWarning(int code) {
    if (code == 18) {
        Warn("Fehler Anzahl Mannschaften", "Sie können Auswertungen nur bis zu" +
                                               WString::Format("%2d", engine::kMaxModeTeams) +
                                               " Mannschaften machen");
        return;
    }
    for (const CatalogueEntry& entry : kCatalogue) {
        if (entry.code == code) {
            Warn(entry.caption, entry.text);
            return;
        }
    }
}

// The labels, boxes and frame of the swap question show and hide together.
void Form1::ShowSwapGroup(bool show) {
    for (WWindow* control : std::initializer_list<WWindow*>{label_drehen, label_dr_n, label_dr_j, checkb_dr_n,
                                                            checkb_dr_j, rahmen_rueck})
        control->Show(show);
}

void Form1::ShowByesGroup(bool show) {
    for (WWindow* control : std::initializer_list<WWindow*>{label_auss, rahmen_auss, label_auss_n,
                                                            label_auss_z, checkb_auss_n, checkb_auss_z})
        control->Show(show);
}

void Form1::SetTabOrder() {
    // The base order is kept first; afterwards only the team-count box is moved, and this is
    // skipped when its pointer is null.
    __Form1_Base::SetTabOrder();
    // A tournament is entered from the keyboard: the count follows the header's last box.
    if (textb_anzMannsch != nullptr) {
        textb_anzMannsch->SetTabStop(true);
        WWindow::SetTabOrder({textb_schiri, textb_anzMannsch});
    }
}
