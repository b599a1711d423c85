#pragma once

#include "engine/TournamentModel.h"
#include "platform/base/Document.h"
#include "windows/TournamentWindow.h"
#include "windows/__Form3_Base.h"

#include <initializer_list>

// The result entry window: its own copy of the tournament model, reloaded from the data files at
// every opening. It shows one round at a time, checks what is typed, and on "OK" computes the
// round, writes the round-results file and leads on to the next round or the final result.
// Opening, round list and help live in Form3.cpp; showing, checking and confirming a round in
// Form3RoundEntry.cpp; printing in Form3Reports.cpp; the final output in Form3FinalOutput.cpp.
class Form3 : public TournamentWindow<__Form3_Base> {
  public:
    Form3();
    ~Form3() override;

    // Opening, round list, cancel and help.
    void InitResultEntry();
    void OnCreated() override { InitResultEntry(); }
    // Clears byes, totals and points that the previous opening loaded.
    void ResetRoundData();
    void FillRoundList();

    bool Form3_Cancel(WObject* source, void* eventData) override;
    bool label_AnschiesserBahn1_Create(WObject* source, void* eventData) override;
    bool listbox_Runde_DoubleClick(WObject* source, void* eventData) override;
    bool listbox_Runde_Select(WObject* source, void* eventData) override;
    bool grid_Ergebnisse_Click(WObject* source, void* eventData) override;
    bool cb_abbrechen_Erg_Click(WObject* source, void* eventData) override;

    bool ID_Form3_popup_erg_anschiesser_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form3_popup_erg_gegner_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form3_popup_list_erg_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form3_popup_ok_Ergebnisse_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form3_popup_erbebn_abbr_Direkthilfe(WObject* source, void* eventData) override;

    // Data files through the window's buffer.
    void LoadScratchCopy();
    void ParseScratchCopy();
    void LoadTeamFile();
    void ParseTeamFile();
    WString SelectScheduleTemplate();
    void LoadScheduleTemplate(const WString& fileName);
    void ParseScheduleTemplate();
    void LoadRoundFile();
    void ParseRoundFile();
    void BuildRoundText();
    // Writes the round-results file; a failed save warns.
    void SaveRoundFile();

    // Standings grid.
    void SetUpStandingsGrid();
    // The sum row below the teams.
    void FillTotalsGrid();
    // Ranks the totals and fills the grid with them.
    void ComputeStandings();
    void FillStandingsGrid();

    // Showing a round.
    void ShowRound(int round);
    void ShowRoundGames(int round);
    void ShowGame(WLabel* firstShooterLabel, WLabel* opponentLabel, WTextBox* firstShooterField,
                  WTextBox* opponentField, int lane, int roundNumber);

    // Typing: one limit check per result field.
    bool text_ergebnis_AnschBahn1_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn1_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn2_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn2_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn3_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn3_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn4_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn4_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn5_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn5_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn6_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn6_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn7_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn7_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn8_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn8_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn9_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn9_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn10_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn10_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn11_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn11_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn12_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn12_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn13_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn13_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_AnschBahn14_Change(WObject* source, void* eventData) override;
    bool text_ergebnis_GegnerBahn14_Change(WObject* source, void* eventData) override;
    void CheckResultLimit(const WString& text);

    // Checking and confirming a round.
    bool cb_ok_Ergebnisse_Click(WObject* source, void* eventData) override;
    // True when a result of a game of the round is missing.
    bool CheckRoundInput();
    bool ValidateRoundResults();
    bool ReadGameResults(WTextBox* firstShooterField, WTextBox* opponentField, int lane, int round);
    bool CheckResultPresent(const WString& text, int lane);
    // True, after a warning, when a game's result holds anything but digits with blanks around them.
    bool CheckResultIsNumber(const WString& text, int lane);
    // Always false: the warning never stops the confirmation.
    bool CheckResultDifference(int firstShooterScore, int opponentScore);

    // Hand-overs to the reports (Form3Reports.cpp): the page of the round just confirmed, and the
    // final result with the difference to four decimals.
    void PrintIntermediateResult(int round);
    void PrintFinalResult() override;
    void AskFinalOutputOptions();

    // Final output (Form3FinalOutput.cpp).
    bool cb_ok_Ausdruck_Click(WObject* source, void* eventData) override;
    bool cb_drucken_Click(WObject* source, void* eventData) override;
    void BuildFinalResultText();
    // Copies the whole final-result text to the clipboard, without a word to the user.
    void ExportViaEditor() override;

  private:
    // Makes the result fields of the round's games the tab stops, with "OK" after the last one.
    void ChainGameFields(int round);
    // The first-shooter field of the first row of the shown round that holds a game (row 1 when
    // none does); the keyboard goes there when a round comes up.
    WTextBox* FirstGameField() const;
    // The field "OK" would stop at first; none when every game of the round holds its results.
    WTextBox* FirstEmptyGameField() const;
    // Sets the help file of the entry windows, then gives each control the context number and asks
    // for its help in turn.
    void RequestContextHelp(std::initializer_list<WWindow*> controls, int contextId);
    // Reloads the round-results file and shows round currentRound with the standings up to it.
    void ReloadAndShowCurrentRound();
    bool ResultChanged(WTextBox* field);

    // The hidden buffer of every file the window reads or writes.
    platform::Document buffer;
};
