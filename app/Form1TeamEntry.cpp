#include "app/Form1.h"

#include "windows/Form4.h"

void Form1::SaveAndOpenTeamEntry(int teamIndex) {
    BuildTournamentText();
    SaveTournamentFile();
    tournamentAndTeamBuffer.Clear();
    // An open team entry window stays as it is: the creation is refused and nothing reloads.
    if (form4 != nullptr)
        form4->CreateOnTeam(this, teamIndex);
}
