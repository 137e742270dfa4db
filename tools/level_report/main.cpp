// Plays the levels with the solver and the careful player and prints a Markdown table of how they fare.
// Exits with 1 when a level misses a target.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <array>
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "engine/core/Logger.h"
#include "level/rules/ChipNames.h"
#include "level/rules/ChipsController.h"
#include "level_report/Trials.h"

namespace {

using namespace level;
using namespace level_report;

constexpr int Difficulties = 4;
// Indexed by difficulty, in percent.
constexpr std::array<double, Difficulties> SolverTargets{95, 95, 95, 60};

// One line of the table. The rates are indexed by difficulty and stay 0 until Measure has filled
// them.
struct Row {
    int number;
    std::vector<LevelXml> parts;
    std::array<double, Difficulties> solver{}, careful{};
};

bool MeetsTargets(const Row& row) {
    // Up to level 10 the careful player needs 90 at both difficulties 0 and 1. Later only
    // difficulty 1 counts: level 12 with 35 and 45 passes.
    const bool gentle = row.number <= 10 ? std::min(row.careful[0], row.careful[1]) >= 90 : row.careful[1] >= 40;
    // Compares the rates pair by pair, so a solver rate of 94 at difficulty 0 misses even if the
    // others are 100.
    return gentle && std::ranges::equal(row.solver, SolverTargets, std::greater_equal());
}

void Measure(Row& row, int deals, std::uint64_t seed) {
    for (int difficulty = 0; difficulty < Difficulties; ++difficulty) {
        // The seed depends on the level and not on the thread, so the table is the same for any
        // number of threads. Both players start from the same seed.
        row.solver[difficulty] = MeasureWinRate(row.parts, Player::Solver, difficulty, deals, seed + row.number);
        row.careful[difficulty] = MeasureWinRate(row.parts, Player::Careful, difficulty, deals, seed + row.number);
    }
}

void Print(const Row& row) {
    // One entry for each part, joined with a plus: parts of 60 and 72 chips print as "60+72".
    std::vector<std::size_t> chips, layers, names;
    for (const LevelXml& part : row.parts) {
        // A set counts the distinct layers in use, so a gap in the numbering adds nothing.
        std::set<int> used;
        for (const ChipInfo& chip : part.Chips) used.insert(chip.Coordinates.layer);
        chips.push_back(part.Chips.size());
        layers.push_back(used.size());
        names.push_back(GetChipNames(part.GetGroupsNames(), part.MaxNamesCount).size());
    }
    fmt::print("| {}{} | {} | {} | {} | {:.0f} | {:.0f} |{}\n", row.number, row.parts[0].LevelWithCoins ? " coins" : "",
               fmt::join(chips, "+"), fmt::join(layers, "+"), fmt::join(names, "+"), fmt::join(row.solver, " / "),
               fmt::join(row.careful, " / "), MeetsTargets(row) ? "" : " misses a target");
}

void PrintDealingTime(const std::vector<Row>& rows) {
    // Needs at least one row with at least one part, which main ensures before it calls this.
    const LevelXml* largest = &rows[0].parts[0];
    for (const Row& row : rows) {
        for (const LevelXml& part : row.parts) {
            if (part.Chips.size() > largest->Chips.size()) largest = &part;
        }
    }
    constexpr int Deals = 200;
    ChipsController chips;
    int dealt = 0;
    const auto start = std::chrono::steady_clock::now();
    // Goes through the difficulties in turn, 50 deals each. Only deals that succeed are counted,
    // and the average is taken over those.
    for (int deal = 0; deal < Deals; ++deal) dealt += chips.Deal(*largest, {deal % Difficulties, true});
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
    fmt::print("\nDealing the largest board ({} chips) takes {:.2f} ms.\n", largest->Chips.size(),
               time.count() / dealt);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): the option parser throws only when it is set up wrongly.
int main(int argc, char** argv) {
    // A last of 0 means no upper limit: reading goes on until a level cannot be read.
    int first = 1, last = 0, deals = 100, threads = 3;
    std::uint64_t seed = 1;
    CLI::App app("Reports how hard the levels are.");
    app.add_option("--first", first, "The first level");
    app.add_option("--last", last, "The last level (default: as far as the files go)");
    app.add_option("--deals", deals, "Deals per level, player and difficulty")->check(CLI::PositiveNumber);
    app.add_option("--threads", threads, "Levels played at once")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "Chooses the deals");
    // Returns from main by itself when the options are wrong or only help was asked for.
    CLI11_PARSE(app, argc, argv);
    Logger::PrintedLevel = LogLevel::Warning;

    std::vector<Row> rows;
    for (int number = first; last == 0 || number <= last; ++number) {
        auto parts = ReadLevel(number);
        if (parts.empty()) break;
        rows.push_back({number, std::move(parts)});
    }
    // The rows are consecutive, so first plus their count is the level that failed: starting at 5
    // with 3 rows read, it is 8. Without a given last level, running out of files is no error as
    // long as one level was read.
    if (rows.empty() || rows.back().number < last) {
        fmt::print(stderr, "Level {} is missing or malformed.\n", first + rows.size());
        return 1;
    }

    // Shared by the workers. Each increment hands out an index once, so no two threads write the
    // same row, and the vector isn't resized while they run; hence no lock is needed.
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < rows.size(); index = next++) Measure(rows[index], deals, seed);
        });
    }
    // All rows must be finished before they are printed. Printing afterwards also keeps the table
    // in level order, whichever thread was done first.
    for (std::thread& worker : workers) worker.join();

    fmt::print("| level | chips | layers | pictures | solver % at 0 / 1 / 2 / 3 | careful % at 0 / 1 / 2 / 3 |\n");
    fmt::print("|---|---|---|---|---|---|\n");
    std::ranges::for_each(rows, Print);
    // Runs once the workers have ended, so they don't compete with it for the processor while it
    // takes the time.
    PrintDealingTime(rows);
    return std::ranges::all_of(rows, MeetsTargets) ? 0 : 1;
}
