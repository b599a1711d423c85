/*
 * Shows one round of games in up to seven result rows, checks what is typed and confirms the
 * round. ShowRound fills the rows from the model and chains their tab stops, and each field change
 * warns about a too-high entry. cb_ok_Ergebnisse_Click first copies every field into the model and
 * stops at the first missing or non-numeric result. It then converts the texts to scores, computes
 * points, totals and standings, saves the round-results file and offers printing and the next
 * round, or after the last round the final output. The model's currentRound, score texts and
 * scores are shared by all of these steps.
 */
#include "windows/Form3.h"

#include "engine/ModeTable.h"
#include "engine/ResultRules.h"
#include "platform/base/RunTime.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WMessageBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/ResultEntryRules.h"

#include <algorithm>

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// Only rows 1 to 7 ever show, read or test a game.
constexpr int kGameRowsInUse = engine::kMaxModeLanes;

} // namespace

void Form3::ShowRound(int round) {
    ShowRoundGames(round);
    ChainGameFields(round);
}

void Form3::ChainGameFields(int round) {
    // Tab walks the result fields of the round's games, then "OK", which Enter or Space presses.
    const int lanes = model.LanesInUse();
    // Rows are filled only for 2 to 7 lanes; with any other lane count no row gets a tab stop.
    const bool gamesShown = lanes >= 2 && lanes <= kGameRowsInUse;
    WTextBox* lastField = nullptr;
    // Every row up to kGameRows is visited, so rows without a game of this round lose a tab stop
    // left from an earlier round.
    for (int row = 1; row <= kGameRows; ++row) {
        const GameRow game = GetGameRow(row);
        const bool hasGame = gamesShown && row <= lanes && engine::LaneHasGame(model, row - 1, round);
        for (WTextBox* field : {game.firstShooterField, game.opponentField})
            if (field != nullptr)
                field->SetTabStop(hasGame);
        // lastField ends as the opponent field of the lowest row that holds a game; with 4 lanes
        // and games on all of them it is the field of row 4.
        if (hasGame)
            lastField = game.opponentField;
    }
    if (cb_ok_Ergebnisse == nullptr)
        return;
    cb_ok_Ergebnisse->SetTabStop(true);
    cb_ok_Ergebnisse->SetHighlight(true);
    // With no game in the round, OK keeps its tab stop but gets no place after a field.
    if (lastField != nullptr)
        WWindow::SetTabOrder({static_cast<WWindow*>(lastField), cb_ok_Ergebnisse});
}

void Form3::ShowRoundGames(int round) {
    if (!engine::HoldsRound(round))
        return;
    // round is zero-based: round 0 shows as "1. Runde".
    label_Runde->SetText(WString::Format("%d. Runde", round + 1));
    const int lanes = model.LanesInUse();
    // A lane count outside 2 to 7 leaves the rows as they were, though the byes below still
    // change.
    if (lanes >= 2 && lanes <= kGameRowsInUse) {
        for (int lane = 0; lane < lanes; ++lane) {
            const GameRow row = GetGameRow(lane + 1);
            ShowGame(row.firstShooterLabel, row.opponentLabel, row.firstShooterField, row.opponentField, lane,
                     round + 1);
        }
    }
    const engine::RoundByes byes = model.ByesOf(round);
    label_Aussetzer1->SetTextCutInMiddle(model.ClubNameOf(byes.first));
    lbl_Aussetzer2->SetTextCutInMiddle(model.ClubNameOf(byes.second));
}

void Form3::ShowGame(WLabel* firstShooterLabel, WLabel* opponentLabel, WTextBox* firstShooterField,
                     WTextBox* opponentField, int lane, int roundNumber) {
    // The caller passes the round number counted from 1; the model is indexed from 0.
    const int round = roundNumber - 1;
    if (!engine::HoldsLaneRound(lane, round))
        return;
    // index selects the game of this lane and round in the model's per-game arrays of first
    // shooters, opponents, score texts and scores.
    const int index = engine::LaneRound(lane, round);
    label_Runde->SetText(WString::Format("%d. Spiel", roundNumber));

    const WString firstShooterClub = model.ClubNameOf(model.firstShooters[index]);
    const WString opponentClub = model.ClubNameOf(model.opponents[index]);
    // Clubs of one name differ at their end: "EC Hof I" and "EC Hof II".
    firstShooterLabel->SetTextCutInMiddle(firstShooterClub);
    opponentLabel->SetTextCutInMiddle(opponentClub);

    // The preset changes only the texts; the numbers follow at the next confirmation.
    const engine::GameTexts texts =
        engine::ApplyWalkoverPreset(firstShooterClub, opponentClub,
                                    {model.firstShooterScoreTexts[index], model.opponentScoreTexts[index]});
    model.firstShooterScoreTexts[index] = texts.firstShooter;
    model.opponentScoreTexts[index] = texts.opponent;

    // Each field is set once, so a stored value above the limit warns once when it is shown.
    const engine::GameTexts shown = resultentry::ShownResults(firstShooterClub, opponentClub, texts);
    // Setting a field's text fires its change handler, whose warning box may end the window; the
    // opponent field is set only if the window outlived the first.
    const WObjectGuard self = Guard();
    firstShooterField->SetText(shown.firstShooter);
    if (self.IsAlive() && IsCreated())
        opponentField->SetText(shown.opponent);
}

WTextBox* Form3::FirstGameField() const {
    // Capped at the seven rows that can hold a game.
    const int lanes = std::min(model.LanesInUse(), kGameRowsInUse);
    for (int lane = 0; lane < lanes; ++lane)
        if (engine::LaneHasGame(model, lane, model.currentRound))
            return GetGameRow(lane + 1).firstShooterField;
    return text_ergebnis_AnschBahn1;
}

WTextBox* Form3::FirstEmptyGameField() const {
    const int lanes = std::min(model.LanesInUse(), kGameRowsInUse);
    for (int lane = 0; lane < lanes; ++lane) {
        if (!engine::LaneHasGame(model, lane, model.currentRound))
            continue;
        const GameRow row = GetGameRow(lane + 1);
        // Within a lane the first-shooter field is tested before the opponent field, so an empty
        // first field is returned first.
        for (WTextBox* field : {row.firstShooterField, row.opponentField})
            if (field->GetText().IsEmpty())
                return field;
    }
    return nullptr;
}

void Form3::CheckResultLimit(const WString& text) {
    // Runs at every change, so each keystroke that leaves the text above the limit warns again.
    if (engine::ExceedsStockPointLimit(text))
        WMessageBox::Message("Zu hohe Eingabe ", "Eingabe ist zu hoch", MessageIcon::Exclamation,
                             MessageButtons::Ok);
}

bool Form3::ResultChanged(WTextBox* field) {
    if (field != nullptr)
        CheckResultLimit(field->GetText());
    // Returns false like every other handler of this window.
    return false;
}

bool Form3::text_ergebnis_AnschBahn1_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn1);
}
bool Form3::text_ergebnis_GegnerBahn1_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn1);
}
bool Form3::text_ergebnis_AnschBahn2_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn2);
}
bool Form3::text_ergebnis_GegnerBahn2_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn2);
}
bool Form3::text_ergebnis_AnschBahn3_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn3);
}
bool Form3::text_ergebnis_GegnerBahn3_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn3);
}
bool Form3::text_ergebnis_AnschBahn4_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn4);
}
bool Form3::text_ergebnis_GegnerBahn4_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn4);
}
bool Form3::text_ergebnis_AnschBahn5_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn5);
}
bool Form3::text_ergebnis_GegnerBahn5_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn5);
}
bool Form3::text_ergebnis_AnschBahn6_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn6);
}
bool Form3::text_ergebnis_GegnerBahn6_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn6);
}
bool Form3::text_ergebnis_AnschBahn7_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn7);
}
bool Form3::text_ergebnis_GegnerBahn7_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn7);
}
bool Form3::text_ergebnis_AnschBahn8_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn8);
}
bool Form3::text_ergebnis_GegnerBahn8_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn8);
}
bool Form3::text_ergebnis_AnschBahn9_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn9);
}
bool Form3::text_ergebnis_GegnerBahn9_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn9);
}
bool Form3::text_ergebnis_AnschBahn10_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn10);
}
bool Form3::text_ergebnis_GegnerBahn10_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn10);
}
bool Form3::text_ergebnis_AnschBahn11_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn11);
}
bool Form3::text_ergebnis_GegnerBahn11_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn11);
}
bool Form3::text_ergebnis_AnschBahn12_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn12);
}
bool Form3::text_ergebnis_GegnerBahn12_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn12);
}
bool Form3::text_ergebnis_AnschBahn13_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn13);
}
bool Form3::text_ergebnis_GegnerBahn13_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn13);
}
bool Form3::text_ergebnis_AnschBahn14_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_AnschBahn14);
}
bool Form3::text_ergebnis_GegnerBahn14_Change(WObject*, void*) {
    return ResultChanged(text_ergebnis_GegnerBahn14);
}

bool Form3::CheckRoundInput() {
    // True stops the confirmation; the focus is then on the field at fault.
    return ValidateRoundResults();
}

bool Form3::ValidateRoundResults() {
    const int round = model.currentRound;
    if (!engine::HoldsRound(round))
        return false;
    const int lanes = model.LanesInUse();
    // All seven rows are read in order, and ReadGameResults copies each field into the model; only
    // a fault in a lane in use (lane < lanes) stops the confirmation.
    for (int lane = 0; lane < kGameRowsInUse; ++lane) {
        const GameRow row = GetGameRow(lane + 1);
        if (ReadGameResults(row.firstShooterField, row.opponentField, lane, round) && lane < lanes)
            return true;
    }
    const WObjectGuard self = Guard();
    // Only when every game passed are the texts turned into scores; a round of 4 lanes converts
    // the games of lanes 0 to 3.
    for (int lane = 0; lane < lanes && self.IsAlive(); ++lane) {
        const int index = engine::LaneRound(lane, round);
        model.firstShooterScores[index] = platform::TextToInt(model.firstShooterScoreTexts[index]);
        model.opponentScores[index] = platform::TextToInt(model.opponentScoreTexts[index]);
        // The loop stops converting if a difference warning ends the window.
        CheckResultDifference(model.firstShooterScores[index], model.opponentScores[index]);
    }
    return false;
}

bool Form3::ReadGameResults(WTextBox* firstShooterField, WTextBox* opponentField, int lane, int round) {
    if (!engine::HoldsLaneRound(lane, round))
        return false;
    const int index = engine::LaneRound(lane, round);
    // The text is stored before it is checked, so a faulty entry still replaces the model's text.
    model.firstShooterScoreTexts[index] = firstShooterField->GetText();
    if (CheckResultPresent(model.firstShooterScoreTexts[index], lane) ||
        CheckResultIsNumber(model.firstShooterScoreTexts[index], lane)) {
        firstShooterField->SetFocus();
        return true;
    }
    // The opponent field is read only after the first-shooter field passed.
    model.opponentScoreTexts[index] = opponentField->GetText();
    if (CheckResultPresent(model.opponentScoreTexts[index], lane) ||
        CheckResultIsNumber(model.opponentScoreTexts[index], lane)) {
        opponentField->SetFocus();
        return true;
    }
    return false;
}

bool Form3::CheckResultPresent(const WString& text, int lane) {
    // lane is zero-based: with 4 lanes in use, lanes 0 to 3 are checked and lane 4 upward never
    // warns.
    if (!text.IsEmpty() || lane + 1 > model.LanesInUse())
        return false;
    // A lane of team 0 against team 0 holds no game, so nothing can be missing there.
    if (!engine::LaneHasGame(model, lane, model.currentRound))
        return false;
    WMessageBox::Message("Keine Eingabe ", "Eingabe fehlt", MessageIcon::Exclamation, MessageButtons::Ok);
    return true;
}

bool Form3::CheckResultIsNumber(const WString& text, int lane) {
    // Only the games of the round are read; "abc" would otherwise count as a result of 0.
    if (lane + 1 > model.LanesInUse() || !engine::LaneHasGame(model, lane, model.currentRound))
        return false;
    if (engine::IsResultNumber(text))
        return false;
    WMessageBox::Message("Ungültige Eingabe ", "Bitte nur Zahlen eingeben", MessageIcon::Exclamation,
                         MessageButtons::Ok);
    return true;
}

bool Form3::CheckResultDifference(int firstShooterScore, int opponentScore) {
    if (engine::IsImplausibleDifference(firstShooterScore, opponentScore))
        WMessageBox::Message("Unklare Eingabe ", "Überprüfen Sie bitte Ihre Eingaben",
                             MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

bool Form3::cb_ok_Ergebnisse_Click(WObject*, void*) {
    // A message box runs its own loop; the window may be gone when it returns.
    const WObjectGuard self = Guard();
    auto windowGone = [&] { return !self.IsAlive() || !IsCreated(); };

    // CheckRoundInput true means a result was missing or not a number; nothing is computed or
    // saved then.
    if (CheckRoundInput() || windowGone())
        return false;

    // Order matters: points of the round, then team totals, then the sum row and the ranking built
    // from them.
    model.ComputeRoundPoints();
    model.ComputeTeamTotals();
    FillTotalsGrid();
    ComputeStandings();

    // Only the round-results file is written: the team copy of this window dates from its opening
    // and would overwrite markers set meanwhile in the main window.
    BuildRoundText();
    SaveRoundFile();
    if (windowGone())
        return false;

    const int round = model.currentRound;
    // Every round but the last offers printing and the next round; with 9 rounds in use, rounds 0
    // to 7 take this branch and round 8 leads to the final result.
    if (round < model.RoundsInUse() - 1) {
        if (WMessageBox::Message("Drucken", "Wollen Sie die Ergebnisse der Runde ausdrucken",
                                 MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes) {
            PrintIntermediateResult(round);
        }
        if (windowGone())
            return false;
        if (WMessageBox::Message("Nächste Runde", "Wollen Sie die nächste Runde eingeben",
                                 MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) {
            // A No closes the window; the saved file keeps the round.
            if (!windowGone())
                Close();
            return false;
        }
        if (windowGone())
            return false;
        // currentRound is advanced before the reload, so the reloaded file is shown at the new
        // round.
        model.currentRound = round + 1;
        ReloadAndShowCurrentRound();
        if (windowGone())
            return false;
        // Focus goes to the first empty result of the new round; when all are filled it stays
        // where the reload left it.
        if (WTextBox* empty = FirstEmptyGameField())
            empty->SetFocus();
        // The round list is selected at the index of the new round.
        listbox_Runde->SetSelectedIndex(model.currentRound);
        return false;
    }

    if (WMessageBox::Message("Endergebnis", "Wollen Sie das Endergebnis ausgeben", MessageIcon::Question,
                             MessageButtons::YesNo) == MessageAnswer::Yes) {
        // Checked again because the question box may have outlived the window.
        if (!windowGone())
            AskFinalOutputOptions();
    } else if (!windowGone()) {
        Close();
    }
    return false;
}
