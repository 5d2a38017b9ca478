// sudsworth-sight LEVEL [--share N]: judges every chore of a level by sight and prints a row for each.
// Exits 1 if a row falls short, and 77 (skipped) for a level that lists no chores yet. `--planted` judges the
// check itself, on faults planted in real rows (planted.cpp).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/sight/judge.h"
#include "tests/sight/planted.h"

namespace {

using namespace sudsworth::sight;

// Turns the command line into a level and options, judges the level's chores one after another and
// prints the results as a Markdown table. The levels come from the list that the level files fill
// before main starts, so nothing has to be registered here. Each chore goes through judge, whose
// row of verdicts is turned into text by mark and printed by printRow. The failed rows are counted
// along the way and decide the exit code.
void printRow(const std::vector<std::string>& cells) {
    std::string line = "|";
    // Every cell closes with its own bar, so the cells "a" and "b" give "| a | b |".
    for (const std::string& cell : cells) line += " " + cell + " |";
    std::puts(line.c_str());
}

// Puts "FAIL: " before the text of a verdict that is not ok and leaves the others as they are, so
// failures can be searched for in the table.
std::string mark(const Verdict& verdict) {
    return (verdict.ok ? "" : "FAIL: ") + verdict.text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(
            "usage: sudsworth-sight LEVEL [--share N] [--chore NAME] [--trace FILE]\n"
            "       sudsworth-sight --planted [--share N]\n",
            stderr);
        // Wrong usage has its own code, apart from 1 for a failed row and 77 for a skipped level.
        return 2;
    }
    Options options;
    std::string only;
    // Options come in pairs of name and value after the level, hence the step of two.
    for (int i = 2; i + 1 < argc; i += 2) {
        // The share is kept at 1 or more: 0, a negative number or text that is not a number all
        // become 1.
        if (std::strcmp(argv[i], "--share") == 0) options.share = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--chore") == 0) only = argv[i + 1];
        if (std::strcmp(argv[i], "--trace") == 0) options.trace = argv[i + 1];
    }
    // Checked only after the options are read, so that --share applies to the planted faults as
    // well.
    if (std::strcmp(argv[1], "--planted") == 0) return judgePlanted(options.share);
    const int number = std::atoi(argv[1]);
    const LevelChores* level = nullptr;
    for (const LevelChores& each : levels()) {
        if (each.number == number) level = &each;
    }
    if (level == nullptr) {
        std::printf("level %d lists no chores for the sighted check yet\n", number);
        return 77;
    }
    printRow({"level", "chore", "dead dirt (samples)", "false reach", "hint followed", "nothing unseen",
              "cue for every wait", "taken where drawn", "lost touches"});
    // Nine dashes cells for the nine headings above; a new column has to be added to the headings,
    // to this count and to the row printed in the loop.
    printRow(std::vector<std::string>(9, "---"));
    int failed = 0;
    int judged = 0;
    for (const Chore& chore : level->chores) {
        if (!only.empty() && chore.name != only) continue;
        const Row row = judge(*level, chore, options);
        ++judged;
        // The cells follow the order of the headings. The dead dirt cell adds its counts to the
        // verdict, for example "(180/200, 3 dead at the edge)" for 180 judged out of 200 samples.
        printRow({row.level, row.chore,
                  mark(row.deadDirt) + " (" + std::to_string(row.judged) + "/" + std::to_string(row.samples) +
                      ", " + std::to_string(row.deadAtEdge) + " dead at the edge)",
                  mark(row.falseReach), mark(row.hint), mark(row.unseen), mark(row.cue), mark(row.pickUp),
                  mark(row.lostTouches)});
        // Output to a pipe or file is buffered, so flushing shows each row as soon as it is judged
        // and keeps it if a later chore ends the program.
        std::fflush(stdout);
        if (!row.passed()) ++failed;
    }
    std::printf("%d passed, %d failed\n", judged - failed, failed);
    return failed == 0 ? 0 : 1;
}
