#include "app/Form1.h"

#include "engine/TournamentModel.h"
#include "platform/forms/DialogUnits.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WMessageBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/Form3.h"

#include <initializer_list>

namespace {

void ShowControls(std::initializer_list<WWindow*> controls, bool show) {
    for (WWindow* control : controls)
        if (control != nullptr)
            control->Show(show);
}

// The panels' button positions are pixels of a 96-dpi screen, the screen the template's dialog
// units were laid out for; they follow the screen's dpi as the template's positions do.
int ScreenPixels(int pixelsAt96Dpi) {
    const int dpi = platform::ScreenLogicalDpi();
    return (pixelsAt96Dpi * dpi + 48) / 96;
}

void MoveControl(WWindow* control, int left, int top) {
    if (control != nullptr)
        control->Move(ScreenPixels(left), ScreenPixels(top));
}

// A panel's box keeps its last text; with the focus put there, typing replaces it instead of
// adding to it.
void FocusAndSelect(WTextBox* box) {
    if (box == nullptr)
        return;
    box->SetFocus();
    box->SetSelection(0, box->GetText().GetLength());
}

// A one-line label that its box would cross ends just left of the box instead.
void PlaceLabelBefore(WWindow* label, const WWindow* box) {
    if (label == nullptr || box == nullptr)
        return;
    const WRect text = label->GetRectangle();
    const WRect field = box->GetRectangle();
    if (text.x + text.width > field.x && text.x < field.x + field.width)
        label->Move(field.x - ScreenPixels(4) - text.width, text.y);
}

WString TextOf(const WWindow* control) {
    return control != nullptr ? control->GetText() : WString();
}

void Untick(WCheckBox* box) {
    if (box != nullptr)
        box->SetChecked(false);
}

// The confirmations after a special event share the warnings' look: exclamation icon and OK.
void Confirm(const char* caption, const WString& text) {
    WMessageBox::Message(caption, text, platform::MessageIcon::Exclamation, platform::MessageButtons::Ok);
}

} // namespace

bool Form1::menu_nichtantretenEinerMannschaft_Click(WObject*, void*) {
    SwitchSpecialEventPanel(1);
    ShowControls({rahmen_n_a, label_n_a_allg, label_n_a_neu, label_n_a_alles, label_n_a_einzeln,
                  checkb_n_a_neu, checkb_n_a_alles, checkb_n_a_einzeln, cb_n_a_ok},
                 true);
    model.specialEventMode = 1;
    return true;
}

bool Form1::menu_disqualifikation_Click(WObject*, void*) {
    SwitchSpecialEventPanel(2);
    ShowControls({label_disk, textb_disk, cb_ok_Bes, cb_abbr_Bes}, true);
    PlaceSpecialEventButtons(180, 650, 750);
    FocusAndSelect(textb_disk);
    model.specialEventMode = 2;
    return true;
}

bool Form1::menu_turnierabbruch_Click(WObject*, void*) {
    // Without byes the intermediate result already is the final one; there is nothing to discard.
    if (model.AbortByeOption() == 0) {
        ShowWarning(24);
        return true;
    }
    SwitchSpecialEventPanel(3);
    ShowControls({label_abbruch, textb_abbruch, cb_ok_Bes, cb_abbr_Bes}, true);
    PlaceSpecialEventButtons(180, 650, 750);
    FocusAndSelect(textb_abbruch);
    model.specialEventMode = 3;
    return true;
}

bool Form1::menu_nachtraeglicherPunkteabzug_Click(WObject*, void*) {
    SwitchSpecialEventPanel(4);
    ShowControls({label_abzug, label_abzMannsch, label_abzPkte, textb_abzMannsch, textb_abzPkte, cb_ok_Bes,
                  cb_abbr_Bes},
                 true);
    PlaceSpecialEventButtons(180, 650, 750);
    PlaceLabelBefore(label_abzMannsch, textb_abzMannsch);
    FocusAndSelect(textb_abzMannsch);
    model.specialEventMode = 4;
    return true;
}

bool Form1::checkb_n_a_neu_Click(WObject*, void*) {
    ClickNonAppearanceOption(1);
    return true;
}

bool Form1::checkb_n_a_alles_Click(WObject*, void*) {
    ClickNonAppearanceOption(2);
    return true;
}

bool Form1::checkb_n_a_einzeln_Click(WObject*, void*) {
    ClickNonAppearanceOption(3);
    return true;
}

void Form1::ClickNonAppearanceOption(int option) {
    int& current = model.nonAppearanceOption;
    if (current == option) {
        // The click has just unticked the box.
        current = 0;
    } else if (current != 0) {
        current = 0;
        ShowWarning(19);
        Untick(checkb_n_a_neu);
        Untick(checkb_n_a_alles);
        Untick(checkb_n_a_einzeln);
    } else {
        current = option;
    }
}

bool Form1::cb_n_a_ok_Click(WObject*, void*) {
    switch (model.nonAppearanceOption) {
    case 0:
        ShowWarning(20);
        break;
    case 1:
        ShowWarning(21);
        ResetNonAppearancePanel();
        // The panel is closed; "ok" must not apply a non-appearance from the hidden start-number box.
        model.specialEventMode = 0;
        break;
    case 2:
        ShowControls({label_n_a, textb_n_a}, true);
        FocusAndSelect(textb_n_a);
        ShowControls({cb_abbr_Bes, cb_ok_Bes}, true);
        PlaceSpecialEventButtons(460, 810, 670);
        break;
    case 3:
        ResetNonAppearancePanel();
        model.specialEventMode = 0;
        break;
    default:
        break;
    }
    return true;
}

void Form1::ResetNonAppearancePanel() {
    ShowControls({rahmen_n_a, label_n_a_allg, label_n_a_neu, label_n_a_alles, label_n_a_einzeln,
                  checkb_n_a_neu, checkb_n_a_alles, checkb_n_a_einzeln, cb_n_a_ok},
                 false);
    model.nonAppearanceOption = 0;
    Untick(checkb_n_a_neu);
    Untick(checkb_n_a_alles);
    Untick(checkb_n_a_einzeln);
}

// Typing a start number or a round triggers nothing; only "ok" reads the boxes.
bool Form1::textb_n_a_Change(WObject*, void*) {
    return false;
}
bool Form1::textb_disk_Change(WObject*, void*) {
    return false;
}
bool Form1::textb_abbruch_Change(WObject*, void*) {
    return false;
}

bool Form1::cb_abbr_Bes_Click(WObject*, void*) {
    if (HideSpecialEventPanel(model.specialEventMode))
        model.specialEventMode = 0;
    return true;
}

bool Form1::HideSpecialEventPanel(int mode) {
    switch (mode) {
    case 1:
        ResetNonAppearancePanel();
        ShowControls({label_n_a, textb_n_a, cb_abbr_Bes, cb_ok_Bes}, false);
        return true;
    case 2:
        ShowControls({label_disk, textb_disk, cb_abbr_Bes, cb_ok_Bes}, false);
        return true;
    case 3:
        ShowControls({label_abbruch, textb_abbruch, cb_abbr_Bes, cb_ok_Bes}, false);
        return true;
    case 4:
        ShowControls({label_abzug, label_abzMannsch, label_abzPkte, textb_abzMannsch, textb_abzPkte,
                      cb_abbr_Bes, cb_ok_Bes},
                     false);
        return true;
    default:
        return false;
    }
}

void Form1::SwitchSpecialEventPanel(int mode) {
    // Two panels share the area and the buttons: the one left open would lie under the new one.
    if (model.specialEventMode != mode)
        HideSpecialEventPanel(model.specialEventMode);
    switch (mode) {
    case 1:
        WWindow::SetTabCycle({checkb_n_a_neu, checkb_n_a_alles, checkb_n_a_einzeln, cb_n_a_ok, textb_n_a,
                              cb_ok_Bes, cb_abbr_Bes});
        break;
    case 2:
        WWindow::SetTabCycle({textb_disk, cb_ok_Bes, cb_abbr_Bes});
        break;
    case 3:
        WWindow::SetTabCycle({textb_abbruch, cb_ok_Bes, cb_abbr_Bes});
        break;
    case 4:
        WWindow::SetTabCycle({textb_abzMannsch, textb_abzPkte, cb_ok_Bes, cb_abbr_Bes});
        break;
    default:
        break;
    }
}

bool Form1::cb_ok_Bes_Click(WObject*, void*) {
    switch (model.specialEventMode) {
    case 1:
        EnterNonAppearanceFromPanel();
        break;
    case 2:
        EnterDisqualificationFromPanel();
        break;
    case 3:
        EnterTournamentAbortFromPanel();
        break;
    case 4:
        EnterPointDeductionFromPanel();
        break;
    default:
        break;
    }
    return true;
}

void Form1::PlaceSpecialEventButtons(int top, int cancelLeft, int okLeft) {
    MoveControl(cb_abbr_Bes, cancelLeft, top);
    MoveControl(cb_ok_Bes, okLeft, top);
}

void Form1::RefuseSpecialEvent(engine::SpecialEventError error, WTextBox* startNumberBox, WTextBox* pointsBox,
                               WTextBox* roundBox) {
    switch (error) {
    case engine::SpecialEventError::NoSuchTeam: {
        const int teams = model.TeamsInUse();
        if (teams < 1)
            WMessageBox::Message("Startnummer",
                                 "Bitte erst ein Turnier mit seinen Mannschaften eingeben oder öffnen.");
        else
            WMessageBox::Message(
                "Startnummer", WString::Format("Bitte geben Sie eine Startnummer von 1 bis %d ein.", teams));
        FocusAndSelect(startNumberBox);
        break;
    }
    case engine::SpecialEventError::InvalidDeduction:
        WMessageBox::Message("Punkteabzug",
                             "Bitte geben Sie die abzuziehenden Punkte als eine Ziffer von 0 bis 9 ein.");
        FocusAndSelect(pointsBox);
        break;
    case engine::SpecialEventError::InvalidAbortRound:
        WMessageBox::Message(
            "Turnierabbruch",
            WString::Format("Bitte geben Sie die Nummer der letzten vollständig gespielten Runde "
                            "ein, von 0 bis %d.",
                            model.RoundsInUse()));
        FocusAndSelect(roundBox);
        break;
    case engine::SpecialEventError::None:
        break;
    }
}

bool Form1::RefuseWhileResultEntryOpen(const char* caption) {
    // The result entry window writes its whole copy of the round-results file at its next
    // confirmation; a rewrite made here meanwhile would be lost.
    if (form3 == nullptr || !form3->IsCreated())
        return false;
    WMessageBox::Message(caption, "Bitte schließen Sie zuerst die Ergebniseingabe.");
    return true;
}

bool Form1::LoadScheduleForRoundFile() {
    // The round-results file is read and written by the schedule's counts. A tournament created in
    // this session has no schedule in the main window yet; without one the rewrite would empty the
    // file, so the mode must name a template first.
    const WString fileName = SelectScheduleTemplate();
    if (fileName.IsEmpty()) {
        WMessageBox::Message("Turniermodus", "Bitte erst den Turniermodus bestimmen");
        return false;
    }
    LoadScheduleTemplate(fileName);
    ParseScheduleTemplate();
    return true;
}

void Form1::EnterNonAppearanceFromPanel() {
    LoadTeamFile();
    ParseTeamFile();
    const WString startNumber = TextOf(textb_n_a);
    const engine::SpecialEventError error = model.EnterNonAppearance(startNumber);
    if (error != engine::SpecialEventError::None) {
        RefuseSpecialEvent(error, textb_n_a, nullptr, nullptr);
        return;
    }
    const int team = model.TeamIndexFromText(startNumber);
    SaveTeamFile();
    ResetNonAppearancePanel();
    ShowControls({label_n_a, textb_n_a, cb_abbr_Bes, cb_ok_Bes}, false);
    Confirm("Information Nichtantreten",
            "Gewählte Mannschaft wurde gekennzeichnet: " + model.clubNames[team]);
    model.specialEventMode = 0;
}

void Form1::EnterDisqualificationFromPanel() {
    if (RefuseWhileResultEntryOpen("Disqualifikation"))
        return;
    LoadTeamFile();
    ParseTeamFile();
    if (!LoadScheduleForRoundFile())
        return;
    LoadRoundFile();
    ParseRoundFile();
    const WString startNumber = TextOf(textb_disk);
    const engine::SpecialEventError error = model.EnterDisqualification(startNumber);
    if (error != engine::SpecialEventError::None) {
        RefuseSpecialEvent(error, textb_disk, nullptr, nullptr);
        return;
    }
    const int team = model.TeamIndexFromText(startNumber);
    SaveRoundFile();
    SaveTeamFile();
    ShowControls({label_disk, textb_disk}, false);
    Confirm("Information Disqualifikation",
            "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: " + model.clubNames[team]);
    ShowControls({cb_abbr_Bes, cb_ok_Bes}, false);
    model.specialEventMode = 0;
}

void Form1::EnterTournamentAbortFromPanel() {
    if (RefuseWhileResultEntryOpen("Turnierabbruch"))
        return;
    if (!LoadScheduleForRoundFile())
        return;
    LoadRoundFile();
    ParseRoundFile();
    const engine::SpecialEventError error = model.EnterTournamentAbort(TextOf(textb_abbruch));
    if (error != engine::SpecialEventError::None) {
        RefuseSpecialEvent(error, nullptr, nullptr, textb_abbruch);
        return;
    }
    SaveRoundFile();
    ShowControls({label_abbruch, textb_abbruch}, false);
    ShowWarning(22);
    ShowControls({cb_abbr_Bes, cb_ok_Bes}, false);
    model.specialEventMode = 0;
}

void Form1::EnterPointDeductionFromPanel() {
    LoadTeamFile();
    ParseTeamFile();
    const WString startNumber = TextOf(textb_abzMannsch);
    const WString points = TextOf(textb_abzPkte);
    const engine::SpecialEventError error = model.EnterPointDeduction(startNumber, points);
    if (error != engine::SpecialEventError::None) {
        RefuseSpecialEvent(error, textb_abzMannsch, textb_abzPkte, nullptr);
        return;
    }
    const int team = model.TeamIndexFromText(startNumber);
    SaveTeamFile();
    Confirm("Information Abzug Spielpunkte", "Gewählter Mannschaft " + model.clubNames[team] +
                                                 " werden (wird) " + points + " Punkt(e) abgezogen.");
    ShowControls({label_abzug, label_abzMannsch, label_abzPkte, textb_abzMannsch, textb_abzPkte, cb_abbr_Bes,
                  cb_ok_Bes},
                 false);
    model.specialEventMode = 0;
}
