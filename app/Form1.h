#pragma once

#include "app/__Form1_Base.h"
#include "engine/TournamentModel.h"
#include "platform/base/Document.h"
#include "windows/TournamentWindow.h"

// The main window: the master copy of the tournament model and the handlers of its commands. The
// handlers are split over several sources by concern: Form1Commands.cpp, Form1Files.cpp,
// Form1Header.cpp, Form1SpecialEvents.cpp, Form1Help.cpp, Form1Reports.cpp, Form1FinalOutput.cpp,
// Form1TeamEntry.cpp and Form1Developer.cpp.
class Form1 : public TournamentWindow<__Form1_Base> {
  public:
    Form1();
    ~Form1() override;

    // Refuses to create the window, after a German message, when the current directory could not
    // be read at start: no data file could be found, and the root is no place to write them.
    bool Initialize() override;

    // Form events (do nothing; the library's default applies).
    bool Form1_GotFocus(WObject* source, void* eventData) override;
    bool Form1_Help(WObject* source, void* eventData) override;
    bool Form1_Hide(WObject* source, void* eventData) override;
    bool toolb_1_Click(WObject* source, void* eventData) override;
    bool grid_hauptfenster_Click(WObject* source, void* eventData) override;

    // Commands: new, open, save, exit, result entry, team entry.
    bool menu_neuesTurnier_Click(WObject* source, void* eventData) override;
    bool menu_turnierOeffnen_Click(WObject* source, void* eventData) override;
    bool menu_speichern_Click(WObject* source, void* eventData) override;
    bool menu_beenden_Click(WObject* source, void* eventData) override;
    bool menu_ergebnisseEingebenUndAendern_Click(WObject* source, void* eventData) override;
    bool menu_mannschaftenEingebenUndAendern_Click(WObject* source, void* eventData) override;
    bool toolb_1_neuesTurnier_Click(WObject* source, void* eventData) override;
    bool toolb_1_turnierOeffnen_Click(WObject* source, void* eventData) override;
    bool toolb_1_speichern_Click(WObject* source, void* eventData) override;
    bool toolb_1_beenden_Click(WObject* source, void* eventData) override;
    bool menu_entwickeln_Select(WObject* source, void* eventData) override;
    bool menu_modusEntwickeln_Click(WObject* source, void* eventData) override;
    bool menu_vorlageEntwickeln_Click(WObject* source, void* eventData) override;

    void NewTournament();
    void ResetTournament();
    // The name check of the commands that need a tournament: false (after its warning) when the
    // tournament name is empty.
    bool CheckTournamentName();
    // The mode check of the commands that work on the schedule: false, after the warning of
    // ShowNoModeWarning, when the mode matches no row of the mode table.
    bool CheckTournamentMode();
    // "Bitte erst den Turniermodus bestimmen", then the focus in the team-count box.
    void ShowNoModeWarning();
    void ClearRoundList();
    // Closes the open special-event panel and the final-output options as the panel's own
    // "Abbrechen" does: their "ok" would act on a tournament that is no longer the one shown.
    void CloseTournamentPanels();

    // Files: the model's file operations on the main window's buffers.
    void BuildTournamentText();
    // Writes the tournament file and the scratch copy, sets the caption; a failed save warns.
    void SaveTournamentFile();
    void ReadHeaderFields();
    // Every command that takes the name from the header box asks this first: false, after a
    // warning and with the focus in the box, when no file of the tournament could carry the name.
    bool CheckNameInBox();
    // The open dialog; false when the user cancelled it (the buffer stays empty).
    bool OpenTournamentFile();
    void ParseTournamentFile();
    void LoadTeamFile();
    void ParseTeamFile();
    // Builds and writes the team file; a failed save warns.
    void SaveTeamFile();
    void LoadRoundFile();
    void ParseRoundFile();
    // Builds and writes the round-results file; a failed save warns.
    void SaveRoundFile();
    WString SelectScheduleTemplate();
    void LoadScheduleTemplate(const WString& fileName);
    void ParseScheduleTemplate();
    // The German warning shown when a data file could not be written.

    // Header, mode entry and the warning catalogue.
    bool textb_ausrichter_Change(WObject* source, void* eventData) override;
    bool textb_turniername_Change(WObject* source, void* eventData) override;
    bool textb_wettkampfleiter_Change(WObject* source, void* eventData) override;
    bool textb_schiri_Change(WObject* source, void* eventData) override;
    bool textb_anzMannsch_Change(WObject* source, void* eventData) override;
    bool checkb_auss_n_Click(WObject* source, void* eventData) override;
    bool checkb_auss_z_Click(WObject* source, void* eventData) override;
    bool checkb_V_R_j_Click(WObject* source, void* eventData) override;
    bool checkb_V_R_n_Click(WObject* source, void* eventData) override;
    bool checkb_dr_j_Click(WObject* source, void* eventData) override;
    bool checkb_dr_n_Click(WObject* source, void* eventData) override;
    bool cb_ok_neuesTurnier_Click(WObject* source, void* eventData) override;
    void ShowWarning(int code);
    // Shows or hides the swap-in-return group and the byes group.
    void ShowSwapGroup(bool show);
    void ShowByesGroup(bool show);

    // Special events.
    bool menu_nichtantretenEinerMannschaft_Click(WObject* source, void* eventData) override;
    bool menu_disqualifikation_Click(WObject* source, void* eventData) override;
    bool menu_turnierabbruch_Click(WObject* source, void* eventData) override;
    bool menu_nachtraeglicherPunkteabzug_Click(WObject* source, void* eventData) override;
    bool checkb_n_a_neu_Click(WObject* source, void* eventData) override;
    bool checkb_n_a_alles_Click(WObject* source, void* eventData) override;
    bool checkb_n_a_einzeln_Click(WObject* source, void* eventData) override;
    bool cb_n_a_ok_Click(WObject* source, void* eventData) override;
    bool textb_n_a_Change(WObject* source, void* eventData) override;
    bool textb_disk_Change(WObject* source, void* eventData) override;
    bool textb_abbruch_Change(WObject* source, void* eventData) override;
    bool cb_abbr_Bes_Click(WObject* source, void* eventData) override;
    bool cb_ok_Bes_Click(WObject* source, void* eventData) override;
    void ResetNonAppearancePanel();
    void CloseSpecialEventPanel();

    // Help and information.
    bool menu_hilfe_Click(WObject* source, void* eventData) override;
    bool menu_infoZurHilfe_Click(WObject* source, void* eventData) override;
    bool menu_info_Click(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Modus_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Eingaben_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_turniern_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_datum_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_wettk_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_schiri_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_speichern_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Zwisch_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Zwisch_Select(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Ausdruck_1_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Ausdruck_1_InitPopupMenu(WObject* source, void* eventData) override;
    bool ID_Form1_popup_aufsteiger_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_absteiger_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_button_ausdr_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_druck_ohne_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_druck_word_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Ausdruck_2_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Besonderheiten_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Nichtantreten_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Disquali_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Abbruch_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form1_popup_Abzug_Direkthilfe(WObject* source, void* eventData) override;
    // Sets the help file and asks for the group's topic once per control, in order.
    void ShowContextHelp(int contextId, std::initializer_list<WWindow*> controls);

    // Printed reports and the round list.
    bool menu_wertungskartenDrucken_Click(WObject* source, void* eventData) override;
    bool menu_kehrkartenDrucken_Click(WObject* source, void* eventData) override;
    bool menu_zwischenergebnisseDrucken_Click(WObject* source, void* eventData) override;
    bool listbox_haupt_Select(WObject* source, void* eventData) override;
    // The index of the first team without a club name, after its warning; later teams are not
    // looked at. -1 when every team has one.
    int CheckClubNames();
    void PrintScoreCards();
    void PrintScoreCardsFirstHalf();
    void PrintScoreCardsSecondHalf();
    void PrintTurnCards();
    void PrintTurnCardsFirstHalf();
    void PrintTurnCardsSecondHalf();
    void FillRoundList();
    // Hide or show the mode block; showing brings back every group the header logic had hidden.
    void HideSetupControls();
    void ShowSetupControls();
    // Ranks the totals and writes them into grid_hauptfenster.
    void ComputeStandings();
    void PrintIntermediateResult(int round);
    void PrintFinalResult() override;

    // Final output: options, text and routes (Form1FinalOutput.cpp).
    bool menu_siegerlisteAusgeben_Click(WObject* source, void* eventData) override;
    bool checkbox_mannen_ja_Click(WObject* source, void* eventData) override;
    bool checkbox_mannen_nein_Click(WObject* source, void* eventData) override;
    bool checkbox_aufsteiger_ja_Click(WObject* source, void* eventData) override;
    bool checkbox_aufsteiger_nein_Click(WObject* source, void* eventData) override;
    bool checkbox_absteiger_ja_Click(WObject* source, void* eventData) override;
    bool checkbox_absteiger_nein_Click(WObject* source, void* eventData) override;
    bool cb_ok_Ausdruck_Click(WObject* source, void* eventData) override;
    bool cb_drucken_Click(WObject* source, void* eventData) override;
    bool cmdSchliessen_Click(WObject* source, void* eventData) override;
    void BuildFinalResultText();
    // Hides the options with their count fields; ticks and texts stay for the next opening.
    void CloseFinalOutputOptions();
    // Hides the method panel and the result text and shows the header and mode controls again.
    void CloseFinalOutputMethod();
    // Copies the whole final-result text to the clipboard and opens the text window.
    void ExportViaEditor() override;

    // Team entry.
    // Writes the tournament file and the scratch copy, then opens the team entry window on the team
    // of that index.
    void SaveAndOpenTeamEntry(int teamIndex = 0);

  private:
    // The hidden work buffers' content: the windows' rich-text boxes hold the same text, but the
    // engine reads and writes these.
    // Richtextbox_turnier: the tournament file, its scratch copy and the team file.
    platform::Document tournamentAndTeamBuffer;
    // Richtextbox_Haupt_Modus: the schedule template and the round-results file as read.
    platform::Document scheduleAndRoundBuffer;
    // richtext_endergebnis as the round-results file's writer.
    platform::Document resultBuffer;

    // Set while the program itself changes the team-count box (reset, opening, the put-back after a
    // refusal), so that the lock of a saved tournament lets those changes pass.
    bool teamCountSetByProgram = false;
    void SetTeamCountBox(const WString& text);

    // The header's chain also holds the team-count box, right after the referee's box.
    void SetTabOrder() override;

    void ClickNonAppearanceOption(engine::NonAppearanceOption option);
    // The menu commands: the panel of another event that is still open is hidden, Tab goes round
    // the new panel's boxes and buttons, and the mode becomes the event's.
    void OpenSpecialEventPanel(engine::SpecialEventMode mode);
    // Hides the controls of the event's panel; false for NoSpecialEvent.
    bool HideSpecialEventPanel(engine::SpecialEventMode mode);
    // Moves the shared "Abbrechen" and "ok" buttons; positions in pixels of a 96-dpi screen.
    void PlaceSpecialEventButtons(int top, int cancelLeft, int okLeft);
    // The warning for a refused special event; the focus goes back into the box at fault.
    void RefuseSpecialEvent(engine::SpecialEventError error, WTextBox* startNumberBox, WTextBox* pointsBox,
                            WTextBox* roundBox);
    // While the result entry window is open the events that rewrite the round-results file are
    // refused: true after the warning under the panel's caption.
    bool RefuseWhileResultEntryOpen(const char* caption);
    // Puts the schedule of the header's mode into the model; false (after a warning) without one.
    bool LoadScheduleForRoundFile();
    // The "ok" of the open panel: reads the files the event rewrites, applies it, writes them and
    // confirms; a refusal changes nothing.
    void EnterSpecialEventFromPanel();

    // The card commands' loading, checks and, for an out-and-return tournament, the halves
    // questions on "Wertungskarten" or "Kehrkarten", kept in half and byHalves. Returns the rounds to
    // print (0 all, 1 first half, 2 second half), or -1 when the command ends without printing.
    int ChooseCardHalf(const WString& cards, int& half, bool& byHalves);
};
