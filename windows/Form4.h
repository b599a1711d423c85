#pragma once

#include "engine/TournamentModel.h"
#include "platform/base/Document.h"
#include "windows/__Form4_Base.h"

#include <initializer_list>

// The team entry window: holds the team records, the team count, the tournament name and the base
// directory. It reads the scratch copy and the team file when it opens and writes the team file
// when the user saves.
class Form4 : public __Form4_Base {
  public:
    Form4();
    ~Form4() override;

    // Only teamCount, tournamentName, baseDirectory and the team arrays are used.
    engine::TournamentModel model;

    // Handlers.
    bool textb_vereinsname_Change(WObject* source, void* eventData) override;
    bool textb_spielfuehrer_Change(WObject* source, void* eventData) override;
    bool textb_spieler2_Update(WObject* source, void* eventData) override;
    bool textb_spieler3_Change(WObject* source, void* eventData) override;
    bool textb_spieler4_Change(WObject* source, void* eventData) override;
    bool textb_spieler5_Change(WObject* source, void* eventData) override;
    bool cb_okMannschaften_Click(WObject* source, void* eventData) override;
    bool cb_Mannschaften_speichern_Click(WObject* source, void* eventData) override;
    bool listenfeld_mannsch_Select(WObject* source, void* eventData) override;
    bool cb_abbrechen_Click(WObject* source, void* eventData) override;

    // Context help, numbers 34 to 41.
    bool ID_Form4_popup_startnummer_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form4_popup_vereinsname_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form4_popup_spielfuehrer_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form4_popup_spieler_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form4_popup_list_mannsch_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form4_popup_ok_mannsch_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form4_popup_ok_mannsch_sp_Direkthilfe(WObject* source, void* eventData) override;
    bool ID_Form4_popup_mannsch_abbr_Direkthilfe(WObject* source, void* eventData) override;

    // Creates the window showing the team of that index, ready for its club name; team 1 when the
    // index names no team of the tournament.
    bool CreateOnTeam(WWindow* parent, int teamIndex);

    // The window's own operations.
    // Loads the scratch copy and the team file, fills list and grid, shows the opening team.
    void InitTeamEntry();
    void OnCreated() override { InitTeamEntry(); }
    void LoadScratchCopy();
    void ParseTeamFile();
    void FillTeamList();
    void FillTeamGrid();
    void ShowTeam(int teamIndex);
    // Copies the boxes into the team named by the start-number box; returns its index. The caller
    // has checked the start number.
    int StoreTeam();
    void AdvanceTeamEntry(int startNumber);
    void BuildTeamText();

  private:
    void ShowContextHelp(int contextId, std::initializer_list<WWindow*> controls);

    // The team the window opens on, as an index; only CreateOnTeam sets it.
    int openingTeam = 0;

    // The content of the two hidden buffers: Richtextbox_turnierdaten reads, Ritchtextfeld_Turnier
    // writes.
    platform::Document inputBuffer;
    platform::Document outputBuffer;
};
