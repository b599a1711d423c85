/*
 * Times how long the document layer takes to save and load the round file and the team file of a
 * fully played largest tournament. It compares these with plain stdio reads and writes of the same
 * bytes, and with a plain write made durable with fsync. PrepareFiles must run first. It makes a
 * temporary root, stores it in g_root (which LargestTournament puts into each model's base
 * directory), and writes both files plus an oversized paragraph-flood file there. main then runs
 * the benchmarks through RecordingReporter, prints document-to-plain time ratios looked up by
 * benchmark name, and removes the root.
 */
#include "engine/TournamentModel.h"
#include "platform/base/DocumentFile.h"
#include "platform/base/FilePath.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::TournamentModel;

// Empty until PrepareFiles sets it; every model built here takes its base directory from it, so
// all files land below the temporary root.
fs::path g_root;

// 15 teams out and return: 7 lanes, 30 rounds, every game played.
TournamentModel LargestTournament() {
    TournamentModel model;
    model.baseDirectory = g_root.string();
    model.tournamentName = "Fr\xc3\xbchjahrs Cup";
    model.teamCount = 15;
    model.outAndReturn = true;
    model.SelectScheduleTemplate();
    // The loops use roundCount and laneCount as they stand after SelectScheduleTemplate, and fill
    // every lane-round and team-round slot.
    for (int r = 0; r < model.roundCount; ++r) {
        for (int k = 0; k < model.laneCount; ++k) {
            // Scores fall in 0..54; for r = 2, k = 1 the first shooter gets (14 + 3) % 55 = 17.
            model.firstShooterScores[engine::LaneRound(k, r)] = (r * 7 + k * 3) % 55;
            // For the same slot, r = 2, k = 1, the opponent gets (10 + 11) % 55 = 21.
            model.opponentScores[engine::LaneRound(k, r)] = (r * 5 + k * 11) % 55;
        }
        for (int t = 0; t < model.teamCount; ++t) {
            // Game points cycle through 0, 1, 2; for r = 29, t = 14 the value is 43 % 3 = 1.
            model.gamePoints[engine::TeamRound(t, r)] = (r + t) % 3;
            // Plus and minus points use different multipliers, so the two arrays follow different
            // patterns, both within 0..54.
            model.plusPoints[engine::TeamRound(t, r)] = (r * 3 + t) % 55;
            model.minusPoints[engine::TeamRound(t, r)] = (r + t * 5) % 55;
        }
    }
    for (int i = 0; i < model.teamCount; ++i) {
        // Start numbers are written as text from 1, so index 0 gets 1 and index 14 gets 15; every
        // name carries the same number, which keeps all 15 entries distinct.
        model.startNumberTexts[i] = WString::Format("%d", i + 1);
        model.clubNames[i] = WString::Format("EC M\xc3\xbchlbach %d", i + 1);
        model.captainNames[i] = WString::Format("Josef Gr\xc3\xbc\xc3\x9f %d", i + 1);
        model.player2Names[i] = WString::Format("Anna Huber %d", i + 1);
        model.player3Names[i] = WString::Format("Franz Maier %d", i + 1);
        model.player4Names[i] = WString::Format("Maria Schmid %d", i + 1);
        model.player5Names[i] = WString::Format("Georg Wei\xc3\x9f %d", i + 1);
    }
    return model;
}

// Reads the whole file in 64 KiB chunks. An unopenable path yields an empty string, the same as an
// empty file, and a read error simply ends the loop with what was read so far.
std::string ReadBytes(const std::string& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[65536];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
            bytes.append(chunk, got);
        }
        std::fclose(file);
    }
    return bytes;
}

// Returns false if the file cannot be opened, if fewer bytes than given are written, or if closing
// fails.
bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose is evaluated first, so the file is closed even after a short write.
    return std::fclose(file) == 0 && written;
}

// Turns a program path into a native one for stdio; where MapPath has no mapping the result is the
// empty string, which ReadBytes then reads as no bytes.
std::string Native(const WString& programPath) {
    return platform::MapPath(programPath).value_or("");
}

void BM_RoundFileRead(benchmark::State& state) {
    // The model and its path are built once before the timed loop, so each iteration times only
    // the load and the parse.
    TournamentModel model = LargestTournament();
    const WString path = model.RoundFilePath();
    for (auto _ : state) {
        platform::Document buffer = platform::LoadDocument(path);
        model.ParseRoundFile(buffer);
        // Keeps the parsed array observable so the parse cannot be dropped as unused.
        benchmark::DoNotOptimize(model.minusPoints.data());
    }
}

void BM_RoundFileWrite(benchmark::State& state) {
    const TournamentModel model = LargestTournament();
    const WString path = model.RoundFilePath();
    // One buffer serves every iteration, and each write rebuilds the same text into it before
    // saving.
    platform::Document buffer;
    for (auto _ : state) {
        model.BuildRoundText(buffer);
        if (!platform::SaveDocument(path, buffer)) {
            // Google Benchmark requires the loop to stop after SkipWithError; the failed benchmark
            // then leaves no time for main's table.
            state.SkipWithError("SaveDocument failed");
            break;
        }
    }
}

void BM_TeamFileRead(benchmark::State& state) {
    TournamentModel model = LargestTournament();
    const WString path = model.TeamFilePath();
    for (auto _ : state) {
        platform::Document buffer = platform::LoadDocument(path);
        model.ParseTeamFile(buffer);
        benchmark::DoNotOptimize(model.clubNames.data());
    }
}

void BM_TeamFileWrite(benchmark::State& state) {
    const TournamentModel model = LargestTournament();
    const WString path = model.TeamFilePath();
    platform::Document buffer;
    for (auto _ : state) {
        model.BuildTeamText(buffer);
        if (!platform::SaveDocument(path, buffer)) {
            state.SkipWithError("SaveDocument failed");
            break;
        }
    }
}

// A file within the bound of bytes that holds millions of empty paragraphs, far more than a load
// keeps: it reads as empty.
void BM_ParagraphFloodRead(benchmark::State& state) {
    // Given with backslash separators, while PrepareFiles writes the same file through
    // std::filesystem paths; both must name one file for the check below to mean anything.
    const WString path = WString(g_root.string()) + "\\Turniere\\Flut.rtf";
    for (auto _ : state) {
        platform::Document buffer = platform::LoadDocument(path);
        // A non-empty result marks the benchmark as failed instead of timing it, so a load that
        // kept the flood shows as an error.
        if (!buffer.IsEmpty()) {
            state.SkipWithError("the flood of paragraphs was loaded");
            break;
        }
    }
}

// The model's part alone, without RTF and file I/O, to tell where the time goes.
void BM_RoundFileParseOnly(benchmark::State& state) {
    TournamentModel model = LargestTournament();
    // Loaded once, outside the timed loop, from the file PrepareFiles saved.
    const platform::Document loaded = platform::LoadDocument(model.RoundFilePath());
    for (auto _ : state) {
        // A copy per iteration, so its cost is part of the measured time along with the parse.
        platform::Document buffer = loaded;
        model.ParseRoundFile(buffer);
        benchmark::DoNotOptimize(model.minusPoints.data());
    }
}

void BM_RoundFileBuildOnly(benchmark::State& state) {
    const TournamentModel model = LargestTournament();
    platform::Document buffer;
    for (auto _ : state) {
        model.BuildRoundText(buffer);
        // Keeps the built paragraphs observable so the build cannot be dropped as unused.
        benchmark::DoNotOptimize(buffer.Paragraphs().data());
    }
}

// The same bytes the document functions read and write, through plain stdio.
void BM_PlainRead(benchmark::State& state, WString (TournamentModel::*pathOf)() const) {
    // A whole model is built only to ask it for the path, once, before the loop.
    const std::string path = Native((LargestTournament().*pathOf)());
    for (auto _ : state) {
        std::string bytes = ReadBytes(path);
        benchmark::DoNotOptimize(bytes.data());
    }
}

void BM_PlainWrite(benchmark::State& state, WString (TournamentModel::*pathOf)() const) {
    const std::string source = Native((LargestTournament().*pathOf)());
    // The bytes come from the file the document layer saved, so both kinds of write put out the
    // same content.
    const std::string bytes = ReadBytes(source);
    // Written beside the source with a .plain suffix, so the document file itself stays intact for
    // the read benchmarks.
    const std::string target = source + ".plain";
    for (auto _ : state) {
        if (!WriteBytes(target, bytes)) {
            state.SkipWithError("fwrite failed");
            break;
        }
    }
}

// Fsyncs the folder that holds path so that a rename into it is recorded. It returns false if the
// folder cannot be opened or fsync fails, and closes the descriptor whenever it was opened.
bool SyncFolderOf(const std::string& path) {
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    const bool synced = folder >= 0 && ::fsync(folder) == 0;
    if (folder >= 0) {
        ::close(folder);
    }
    return synced;
}

// A plain write made as durable as a save: temporary file, flush, fsync, rename, folder fsync.
void BM_PlainSyncedWrite(benchmark::State& state, WString (TournamentModel::*pathOf)() const) {
    const std::string source = Native((LargestTournament().*pathOf)());
    const std::string bytes = ReadBytes(source);
    const std::string target = source + ".synced";
    const std::string temporary = target + ".tmp";
    for (auto _ : state) {
        std::FILE* file = std::fopen(temporary.c_str(), "wb");
        // Short-circuits at the first failure; fflush must come before fsync because stdio keeps
        // written bytes in its own buffer, which fsync on the descriptor does not see.
        const bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                        std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
        if (file) {
            // Closed even when a step failed, so a failed iteration leaves no open file.
            std::fclose(file);
        }
        // The rename happens only after a complete, synced temporary file; the folder is then
        // synced so the new name is durable too.
        if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0 || !SyncFolderOf(target)) {
            state.SkipWithError("synced write failed");
            break;
        }
    }
}

// The names set here are the keys main looks up: file/read and file/write for the document layer,
// file/plain_read, file/plain_write and file/plain_synced_write for stdio. Renaming one drops its
// line from the ratio table.
BENCHMARK(BM_RoundFileRead)->Name("round_file/read")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlainRead, round, &TournamentModel::RoundFilePath)
    ->Name("round_file/plain_read")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundFileWrite)->Name("round_file/write")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlainWrite, round, &TournamentModel::RoundFilePath)
    ->Name("round_file/plain_write")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlainSyncedWrite, round, &TournamentModel::RoundFilePath)
    ->Name("round_file/plain_synced_write")
    ->Unit(benchmark::kMicrosecond);
// Reported in milliseconds, unlike the rest, and its time does not enter the ratio table.
BENCHMARK(BM_ParagraphFloodRead)->Name("paragraph_flood/read")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundFileParseOnly)->Name("round_file/parse_only")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundFileBuildOnly)->Name("round_file/build_only")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeamFileRead)->Name("team_file/read")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlainRead, team, &TournamentModel::TeamFilePath)
    ->Name("team_file/plain_read")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TeamFileWrite)->Name("team_file/write")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlainWrite, team, &TournamentModel::TeamFilePath)
    ->Name("team_file/plain_write")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlainSyncedWrite, team, &TournamentModel::TeamFilePath)
    ->Name("team_file/plain_synced_write")
    ->Unit(benchmark::kMicrosecond);

// Prints the usual table and keeps every benchmark's time for the ratios at the end: the median
// when repetitions are aggregated (the only runs reported with aggregates only), else the last run.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    // Errored runs are skipped, so a benchmark that called SkipWithError has no entry.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const std::string name = run.run_name.str();
            // A median overwrites any time stored from iteration runs of the same name and is
            // remembered, so later iteration runs of that name cannot replace it.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // GetAdjustedRealTime gives the per-iteration real time in the benchmark's own
                // display unit, which is microseconds for every benchmark the table reads.
                microseconds[name] = run.GetAdjustedRealTime();
                fromMedian.insert(name);
            } else if (run.run_type == Run::RT_Iteration && !fromMedian.contains(name)) {
                microseconds[name] = run.GetAdjustedRealTime();
            }
        }
        // Printing is left to ConsoleReporter, after the times are recorded.
        ConsoleReporter::ReportRuns(runs);
    }
    // Keyed by run name, such as round_file/read.
    std::map<std::string, double> microseconds;
    std::set<std::string> fromMedian;
};

bool PrepareFiles() {
    // mkdtemp replaces the trailing XXXXXX in place with a unique suffix and creates the folder.
    std::string pattern = (fs::temp_directory_path() / "bench-files-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        return false;
    }
    // Set before LargestTournament below, so the model's base directory points into the new
    // folder.
    g_root = pattern;
    fs::create_directories(g_root / "Turniere" / "Mannschaften");
    fs::create_directories(g_root / "Turniere" / "Runden");
    const TournamentModel model = LargestTournament();
    platform::Document buffer;
    model.BuildRoundText(buffer);
    // A paragraph count other than 1770 + 1 makes preparation fail before anything is saved, and
    // main then exits with 1.
    if (buffer.ParagraphCount() != 1770 + 1 || !platform::SaveDocument(model.RoundFilePath(), buffer)) {
        return false;
    }
    // The same buffer is rebuilt with the team text.
    model.BuildTeamText(buffer);
    if (!platform::SaveDocument(model.TeamFilePath(), buffer)) {
        return false;
    }
    // 16 MiB of paragraph breaks, 4.19 million empty paragraphs.
    std::string flood = "{\\rtf1\\ansi ";
    // Appends four-byte breaks while one more plus the closing brace still fits the load bound. At
    // size limit - 5, one more break gives limit - 1, and the brace brings the file to exactly the
    // limit.
    while (flood.size() + 5 <= platform::kMaxLoadedFileBytes) {
        flood += "\\par";
    }
    flood += "}";
    // Written with WriteBytes, not SaveDocument, so the file holds exactly the RTF string built
    // above.
    return WriteBytes((g_root / "Turniere" / "Flut.rtf").string(), flood);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Exits with 1 on any flag Google Benchmark does not know.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The files must exist before any benchmark runs, since the read benchmarks load what
    // PrepareFiles saved.
    if (!PrepareFiles()) {
        // g_root is still empty here when mkdtemp failed.
        std::fprintf(stderr, "cannot prepare the data files below %s\n", g_root.c_str());
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-12s %-6s %12s %12s %8s\n", "file", "op", "document us", "plain us", "ratio");
    for (const char* file : {"round_file", "team_file"}) {
        for (const char* op : {"read", "write"}) {
            const std::string base = std::string(file) + "/" + op;
            const auto doc = reporter.microseconds.find(base);
            const auto plain = reporter.microseconds.find(std::string(file) + "/plain_" + op);
            // A pair is left out when either benchmark was filtered away or failed.
            if (doc == reporter.microseconds.end() || plain == reporter.microseconds.end()) {
                continue;
            }
            std::printf("%-12s %-6s %12.1f %12.1f %8.2f\n", file, op, doc->second, plain->second,
                        doc->second / plain->second);
            // Only writes have a synced plain benchmark, so read rows never get this second line.
            const auto synced = reporter.microseconds.find(std::string(file) + "/plain_synced_" + op);
            if (synced != reporter.microseconds.end()) {
                std::printf("%-12s %-6s %12.1f %12.1f %8.2f  (against a synced plain write)\n", file, op,
                            doc->second, synced->second, doc->second / synced->second);
            }
        }
    }
    std::error_code ignored;
    // The error_code overload keeps a removal failure from throwing, and the exit status stays 0.
    fs::remove_all(g_root, ignored);
    return 0;
}
