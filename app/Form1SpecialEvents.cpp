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

#include <functional>
#include <optional>
#include <vector>

namespace {

void ShowControls(const std::vector<WWindow*>& controls, bool show) {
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

// A check box between two wrapping labels stands in the gap between their texts: the label above
// ends where the box begins, the box ends where the label below begins. Its square, centred in it,
// then covers neither text.
void PlaceBoxBetween(WWindow* above, WWindow* box, const WWindow* below) {
    if (above == nullptr || box == nullptr || below == nullptr)
        return;
    const WRect field = box->GetRectangle();
    const WRect next = below->GetRectangle();
    if (field.y < next.y && field.y + field.height > next.y)
        box->Move(field.x, field.y, field.width, next.y - field.y);
    const WRect text = above->GetRectangle();
    if (text.y < field.y && text.y + text.height > field.y)
        above->Move(text.x, field.y - text.height);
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

// When "ok" confirms among the hiding of the panel: the confirmation appears over what is still
// shown then.
enum class ConfirmationAt { AfterHiding, BeforeTheButtons, BeforeHiding };

// How "ok" confirms an applied event: a catalogue warning, or a message of its own on the team.
struct Confirmation {
    int warning = 0;
    const char* caption = nullptr;
    WString (*text)(const WString& clubName, const WString& points) = nullptr;
    ConfirmationAt at = ConfirmationAt::AfterHiding;
};

using EnterEvent = engine::SpecialEventError (*)(engine::TournamentModel& model, const WString& startNumber,
                                                 const WString& points, const WString& round);

// One event's panel: what its menu command opens, what "ok" reads, applies, writes and confirms,
// and what "ok" and "Abbrechen" hide.
struct SpecialEventPanel {
    std::vector<WWindow*> opened;
    // The box the menu command focuses after placing the shared buttons; none for the
    // non-appearance, whose option panel's "ok" does both.
    WTextBox* focus = nullptr;
    // A label that the focused box may cross.
    WWindow* labelBeforeFocus = nullptr;
    std::vector<WWindow*> tabCycle;
    // Hidden by "ok" and "Abbrechen" before the shared buttons.
    std::vector<WWindow*> own;
    // The boxes "ok" reads; a refusal puts the focus back into the one at fault.
    WTextBox* startNumberBox = nullptr;
    WTextBox* pointsBox = nullptr;
    WTextBox* roundBox = nullptr;
    bool rewritesTeamFile = false;
    // Set when "ok" rewrites the round-results file: the caption of its refusal while the result
    // entry window is open.
    const char* roundFileCaption = nullptr;
    EnterEvent enter = nullptr;
    Confirmation confirmation;
};

// The panel of each event; none for NoSpecialEvent.
std::optional<SpecialEventPanel> PanelOf(Form1& f, engine::SpecialEventMode mode) {
    switch (mode) {
    case engine::NonAppearanceEvent:
        return SpecialEventPanel{
            .opened = {f.rahmen_n_a, f.label_n_a_allg, f.label_n_a_neu, f.label_n_a_alles,
                       f.label_n_a_einzeln, f.checkb_n_a_neu, f.checkb_n_a_alles, f.checkb_n_a_einzeln,
                       f.cb_n_a_ok},
            .tabCycle = {f.checkb_n_a_neu, f.checkb_n_a_alles, f.checkb_n_a_einzeln, f.cb_n_a_ok, f.textb_n_a,
                         f.cb_ok_Bes, f.cb_abbr_Bes},
            .own = {f.label_n_a, f.textb_n_a},
            .startNumberBox = f.textb_n_a,
            .rewritesTeamFile = true,
            .enter = [](engine::TournamentModel& model, const WString& startNumber, const WString&,
                        const WString&) { return model.EnterNonAppearance(startNumber); },
            .confirmation = {.caption = "Information Nichtantreten",
                             .text =
                                 [](const WString& clubName, const WString&) {
                                     return "Gewählte Mannschaft wurde gekennzeichnet: " + clubName;
                                 }},
        };
    case engine::DisqualificationEvent:
        return SpecialEventPanel{
            .opened = {f.label_disk, f.textb_disk, f.cb_ok_Bes, f.cb_abbr_Bes},
            .focus = f.textb_disk,
            .tabCycle = {f.textb_disk, f.cb_ok_Bes, f.cb_abbr_Bes},
            .own = {f.label_disk, f.textb_disk},
            .startNumberBox = f.textb_disk,
            .rewritesTeamFile = true,
            .roundFileCaption = "Disqualifikation",
            .enter = [](engine::TournamentModel& model, const WString& startNumber, const WString&,
                        const WString&) { return model.EnterDisqualification(startNumber); },
            .confirmation = {.caption = "Information Disqualifikation",
                             .text =
                                 [](const WString& clubName, const WString&) {
                                     return "Gewählte Mannschaft wurde als disqualifiziert gekennzeichnet: " +
                                            clubName;
                                 },
                             .at = ConfirmationAt::BeforeTheButtons},
        };
    case engine::TournamentAbortEvent:
        return SpecialEventPanel{
            .opened = {f.label_abbruch, f.textb_abbruch, f.cb_ok_Bes, f.cb_abbr_Bes},
            .focus = f.textb_abbruch,
            .tabCycle = {f.textb_abbruch, f.cb_ok_Bes, f.cb_abbr_Bes},
            .own = {f.label_abbruch, f.textb_abbruch},
            .roundBox = f.textb_abbruch,
            .roundFileCaption = "Turnierabbruch",
            .enter = [](engine::TournamentModel& model, const WString&, const WString&,
                        const WString& round) { return model.EnterTournamentAbort(round); },
            .confirmation = {.warning = 22, .at = ConfirmationAt::BeforeTheButtons},
        };
    case engine::PointDeductionEvent:
        return SpecialEventPanel{
            .opened = {f.label_abzug, f.label_abzMannsch, f.label_abzPkte, f.textb_abzMannsch,
                       f.textb_abzPkte, f.cb_ok_Bes, f.cb_abbr_Bes},
            .focus = f.textb_abzMannsch,
            .labelBeforeFocus = f.label_abzMannsch,
            .tabCycle = {f.textb_abzMannsch, f.textb_abzPkte, f.cb_ok_Bes, f.cb_abbr_Bes},
            .own = {f.label_abzug, f.label_abzMannsch, f.label_abzPkte, f.textb_abzMannsch, f.textb_abzPkte},
            .startNumberBox = f.textb_abzMannsch,
            .pointsBox = f.textb_abzPkte,
            .rewritesTeamFile = true,
            .enter = [](engine::TournamentModel& model, const WString& startNumber, const WString& points,
                        const WString&) { return model.EnterPointDeduction(startNumber, points); },
            .confirmation = {.caption = "Information Abzug Spielpunkte",
                             .text =
                                 [](const WString& clubName, const WString& points) {
                                     return "Gewählter Mannschaft " + clubName + " werden (wird) " + points +
                                            " Punkt(e) abgezogen.";
                                 },
                             .at = ConfirmationAt::BeforeHiding},
        };
    case engine::NoSpecialEvent:
        break;
    }
    return std::nullopt;
}

// Hides the panel's own controls, then the shared buttons; "ok" passes its confirmation, which
// appears at its place among them.
void HidePanel(Form1& f, engine::SpecialEventMode mode, const SpecialEventPanel& panel,
               const std::function<void()>& confirm = nullptr) {
    auto confirmAt = [&](ConfirmationAt at) {
        if (confirm && panel.confirmation.at == at)
            confirm();
    };
    confirmAt(ConfirmationAt::BeforeHiding);
    if (mode == engine::NonAppearanceEvent)
        f.ResetNonAppearancePanel();
    ShowControls(panel.own, false);
    confirmAt(ConfirmationAt::BeforeTheButtons);
    ShowControls({f.cb_abbr_Bes, f.cb_ok_Bes}, false);
    confirmAt(ConfirmationAt::AfterHiding);
}

} // namespace

bool Form1::menu_nichtantretenEinerMannschaft_Click(WObject*, void*) {
    OpenSpecialEventPanel(engine::NonAppearanceEvent);
    return true;
}

bool Form1::menu_disqualifikation_Click(WObject*, void*) {
    OpenSpecialEventPanel(engine::DisqualificationEvent);
    return true;
}

bool Form1::menu_turnierabbruch_Click(WObject*, void*) {
    // Without byes the intermediate result already is the final one; there is nothing to discard.
    if (model.AbortByeOption() == 0) {
        ShowWarning(24);
        return true;
    }
    OpenSpecialEventPanel(engine::TournamentAbortEvent);
    return true;
}

bool Form1::menu_nachtraeglicherPunkteabzug_Click(WObject*, void*) {
    OpenSpecialEventPanel(engine::PointDeductionEvent);
    return true;
}

void Form1::OpenSpecialEventPanel(engine::SpecialEventMode mode) {
    const std::optional<SpecialEventPanel> panel = PanelOf(*this, mode);
    if (!panel)
        return;
    // Two panels share the area and the buttons: the one left open would lie under the new one.
    if (model.specialEventMode != mode)
        HideSpecialEventPanel(model.specialEventMode);
    WWindow::SetTabCycle(panel->tabCycle);
    ShowControls(panel->opened, true);
    if (mode == engine::NonAppearanceEvent)
        PlaceBoxBetween(label_n_a_allg, checkb_n_a_neu, label_n_a_neu);
    if (panel->focus != nullptr) {
        PlaceSpecialEventButtons(180, 650, 750);
        PlaceLabelBefore(panel->labelBeforeFocus, panel->focus);
        FocusAndSelect(panel->focus);
    }
    model.specialEventMode = mode;
}

bool Form1::checkb_n_a_neu_Click(WObject*, void*) {
    ClickNonAppearanceOption(engine::NonAppearanceOption::NewTournament);
    return true;
}

bool Form1::checkb_n_a_alles_Click(WObject*, void*) {
    ClickNonAppearanceOption(engine::NonAppearanceOption::MarkTeam);
    return true;
}

bool Form1::checkb_n_a_einzeln_Click(WObject*, void*) {
    ClickNonAppearanceOption(engine::NonAppearanceOption::Wait);
    return true;
}

void Form1::ClickNonAppearanceOption(engine::NonAppearanceOption option) {
    using enum engine::NonAppearanceOption;
    engine::NonAppearanceOption& current = model.nonAppearanceOption;
    if (current == option) {
        // The click has just unticked the box.
        current = None;
    } else if (current != None) {
        current = None;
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
    case engine::NonAppearanceOption::None:
        ShowWarning(20);
        break;
    case engine::NonAppearanceOption::NewTournament:
        ShowWarning(21);
        ResetNonAppearancePanel();
        // The panel is closed; "ok" must not apply a non-appearance from the hidden start-number box.
        model.specialEventMode = engine::NoSpecialEvent;
        break;
    case engine::NonAppearanceOption::MarkTeam:
        ShowControls({label_n_a, textb_n_a}, true);
        FocusAndSelect(textb_n_a);
        ShowControls({cb_abbr_Bes, cb_ok_Bes}, true);
        PlaceSpecialEventButtons(460, 810, 670);
        break;
    case engine::NonAppearanceOption::Wait:
        ResetNonAppearancePanel();
        model.specialEventMode = engine::NoSpecialEvent;
        break;
    default:
        break;
    }
    return true;
}

void Form1::ResetNonAppearancePanel() {
    ShowControls(PanelOf(*this, engine::NonAppearanceEvent)->opened, false);
    model.nonAppearanceOption = engine::NonAppearanceOption::None;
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
    CloseSpecialEventPanel();
    return true;
}

void Form1::CloseSpecialEventPanel() {
    if (HideSpecialEventPanel(model.specialEventMode))
        model.specialEventMode = engine::NoSpecialEvent;
}

bool Form1::HideSpecialEventPanel(engine::SpecialEventMode mode) {
    const std::optional<SpecialEventPanel> panel = PanelOf(*this, mode);
    if (!panel)
        return false;
    HidePanel(*this, mode, *panel);
    return true;
}

bool Form1::cb_ok_Bes_Click(WObject*, void*) {
    EnterSpecialEventFromPanel();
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
        ShowNoModeWarning();
        return false;
    }
    LoadScheduleTemplate(fileName);
    ParseScheduleTemplate();
    return true;
}

void Form1::EnterSpecialEventFromPanel() {
    const std::optional<SpecialEventPanel> panel = PanelOf(*this, model.specialEventMode);
    if (!panel)
        return;
    const bool rewritesRoundFile = panel->roundFileCaption != nullptr;
    if (rewritesRoundFile && RefuseWhileResultEntryOpen(panel->roundFileCaption))
        return;
    if (panel->rewritesTeamFile) {
        LoadTeamFile();
        ParseTeamFile();
    }
    if (rewritesRoundFile) {
        if (!LoadScheduleForRoundFile())
            return;
        LoadRoundFile();
        ParseRoundFile();
    }
    const WString startNumber = TextOf(panel->startNumberBox);
    const WString points = TextOf(panel->pointsBox);
    const engine::SpecialEventError error = panel->enter(model, startNumber, points, TextOf(panel->roundBox));
    if (error != engine::SpecialEventError::None) {
        RefuseSpecialEvent(error, panel->startNumberBox, panel->pointsBox, panel->roundBox);
        return;
    }
    if (rewritesRoundFile)
        SaveRoundFile();
    if (panel->rewritesTeamFile)
        SaveTeamFile();

    const Confirmation& confirmation = panel->confirmation;
    HidePanel(*this, model.specialEventMode, *panel, [&] {
        if (confirmation.warning != 0) {
            ShowWarning(confirmation.warning);
            return;
        }
        const int team = model.TeamIndexFromText(startNumber);
        Confirm(confirmation.caption, confirmation.text(model.clubNames[team], points));
    });
    model.specialEventMode = engine::NoSpecialEvent;
}
