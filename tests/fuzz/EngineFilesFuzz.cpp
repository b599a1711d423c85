#include "engine/SpecialEvents.h"
#include "engine/StandingsGridText.h"
#include "engine/TournamentModel.h"
#include "platform/base/Document.h"
#include "platform/base/RunTime.h"
#include "platform/canvas/RecordingCanvas.h"
#include "reports/FinalResult.h"
#include "reports/FinalResultText.h"
#include "reports/IntermediateResult.h"
#include "reports/ScoreCards.h"
#include "reports/TurnCards.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Feeds the data-file parsers with any paragraphs, runs what the windows compute after a load and
// draws the final-result text and the four reports on a recording canvas. The input is text: a
// line "#tournament", "#scratch", "#team", "#round" or "#template" starts the paragraphs of that
// file; "#counts" starts whitespace-separated numbers that set teamCount, laneCount, roundCount,
// currentRound, byeOption, byesPerRound, outAndReturn and swapInReturn as the model holds them,
// from the whole int range; "#options" starts whitespace-separated words that set printMembers,
// membersTeamCount, printPromotedLine, promotedCount, printRelegatedLine and relegatedCount, each
// count read from its word as the windows read the text of its box. Sections apply in their order.
namespace {

using engine::TournamentModel;

// Any decimal token, wrapped into an int as the model's field would hold a stray value.
int TokenValue(std::string_view token) {
    long long value = 0;
    if (!token.empty() && token.front() == '+')
        token.remove_prefix(1);
    std::from_chars(token.data(), token.data() + token.size(), value);
    return static_cast<int>(static_cast<unsigned long long>(value));
}

std::vector<std::string_view> Words(const std::vector<std::string>& lines) {
    std::vector<std::string_view> words;
    for (const std::string& line : lines) {
        std::string_view rest(line);
        while (!rest.empty()) {
            const std::size_t begin = rest.find_first_not_of(" \t\r");
            if (begin == std::string_view::npos)
                break;
            rest.remove_prefix(begin);
            const std::size_t end = std::min(rest.find_first_of(" \t\r"), rest.size());
            words.push_back(rest.substr(0, end));
            rest.remove_prefix(end);
        }
    }
    return words;
}

void ApplyCounts(TournamentModel& model, const std::vector<std::string>& lines) {
    int* const fields[] = {&model.teamCount,    &model.laneCount, &model.roundCount,
                           &model.currentRound, &model.byeOption, &model.byesPerRound};
    std::size_t next = 0;
    for (const std::string_view word : Words(lines)) {
        const int value = TokenValue(word);
        if (next < std::size(fields))
            *fields[next] = value;
        else if (next == std::size(fields))
            model.outAndReturn = value != 0;
        else if (next == std::size(fields) + 1)
            model.swapInReturn = value != 0;
        ++next;
    }
}

void ApplyOptions(TournamentModel& model, const std::vector<std::string>& lines) {
    bool* const flags[] = {&model.printMembers, &model.printPromotedLine, &model.printRelegatedLine};
    int* const counts[] = {&model.membersTeamCount, &model.promotedCount, &model.relegatedCount};
    const std::vector<std::string_view> words = Words(lines);
    for (std::size_t i = 0; i < words.size() && i < 2 * std::size(flags); ++i) {
        if (i % 2 == 0)
            *flags[i / 2] = TokenValue(words[i]) != 0;
        else
            *counts[i / 2] = platform::TextToInt(words[i]);
    }
}

void ApplySection(TournamentModel& model, std::string_view kind, std::vector<std::string>& lines) {
    if (kind == "counts") {
        ApplyCounts(model, lines);
        return;
    }
    if (kind == "options") {
        ApplyOptions(model, lines);
        return;
    }
    platform::Document buffer(std::move(lines));
    if (kind == "tournament")
        model.ParseTournamentFile(buffer);
    else if (kind == "scratch")
        model.ParseScratchCopy(buffer);
    else if (kind == "team")
        model.ParseTeamFile(buffer);
    else if (kind == "round")
        model.ParseRoundFile(buffer);
    else if (kind == "template")
        model.ParseScheduleTemplate(buffer);
}

// What the main window and the result entry window do with a loaded tournament.
void RunComputations(TournamentModel& model) {
    model.ComputeRoundPoints();
    model.ComputeTeamTotals();
    model.ComputeStandings();
    const std::size_t rows = static_cast<std::size_t>(std::clamp(model.teamCount, 0, engine::kMaxTeams));
    for (const auto use :
         {engine::StandingsGridUse::MainWindowFill, engine::StandingsGridUse::ResultWindowFill}) {
        if (engine::StandingsGridTexts(model, use).rows.size() != rows)
            std::abort();
    }
    engine::StandingsGridTexts(model, engine::StandingsGridUse::ResultWindowSetUp);
    engine::BuildTotalsSumRow(model);
    model.BuildSpecialEventNote(TournamentModel::NoteScope::ResultEntryWindow);
}

// What the windows show and print of it: the final-result text of both windows and every report.
void RunReports(const TournamentModel& model) {
    const WString note = model.BuildSpecialEventNote(TournamentModel::NoteScope::MainWindow);
    for (const auto layout :
         {reports::FinalResultTextLayout::MainWindow, reports::FinalResultTextLayout::ResultEntryWindow})
        reports::BuildFinalResultText(
            model, reports::FinalResultOptionsOf(model, reports::DifferenceFormat::Whole), layout, note)
            .Whole();
    // One record for every print keeps its capacity from input to input: growing it anew cost more
    // than the drawing. The halves print subsets of the rounds that All prints.
    static std::vector<platform::CanvasEntry>* const record = new std::vector<platform::CanvasEntry>();
    const auto print = [&](const auto& draw) {
        record->clear();
        platform::RecordingCanvas canvas(*record);
        draw(canvas);
    };
    print([&](WCanvas& canvas) { reports::PrintScoreCards(canvas, model, reports::CardHalf::All); });
    print([&](WCanvas& canvas) { reports::PrintTurnCards(canvas, model, reports::CardHalf::All); });
    print(
        [&](WCanvas& canvas) { reports::PrintIntermediateResult(canvas, model, model.currentRound, note); });
    print([&](WCanvas& canvas) {
        reports::PrintFinalResult(
            canvas, model, reports::FinalResultOptionsOf(model, reports::DifferenceFormat::FourDecimals),
            note);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The model is large: one per process, reset from a fresh copy for every input.
    static const TournamentModel* const fresh = new TournamentModel();
    static TournamentModel* const model = new TournamentModel();
    *model = *fresh;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string_view kind;
    std::vector<std::string> lines;
    bool inSection = false;
    std::size_t pos = 0;
    while (pos <= input.size()) {
        const std::size_t end = std::min(input.find('\n', pos), input.size());
        const std::string_view line = input.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.front() == '#') {
            if (inSection)
                ApplySection(*model, kind, lines);
            lines.clear();
            kind = line.substr(1);
            if (!kind.empty() && kind.back() == '\r')
                kind.remove_suffix(1);
            inSection = true;
        } else if (inSection) {
            lines.emplace_back(line);
        }
    }
    if (inSection)
        ApplySection(*model, kind, lines);
    RunComputations(*model);
    RunReports(*model);
    return 0;
}
