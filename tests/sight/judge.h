#pragma once

#include <array>
#include <string>
#include <vector>

#include "tests/sight/sight.h"

namespace sudsworth::sight {

/// One check's finding: passed or not, and what was seen. A check that never came to a finding fails.
struct Verdict {
    bool ok = false;
    std::string text = "not judged";
};

/// A row of the table.
struct Row {
    std::string level;
    std::string chore;
    /// Samples of visible dirt, those judged, and the dead ones among them, past the edge allowance.
    int samples = 0;
    int judged = 0;
    int dead = 0;
    /// Dead within the allowance at the edge of a picture, which is no fault.
    int deadAtEdge = 0;
    Verdict deadDirt;
    Verdict falseReach;
    Verdict hint;
    Verdict unseen;
    Verdict cue;
    Verdict pickUp;
    Verdict lostTouches;

    Verdict& cell(Check check);
    /// Every cell in the order of the table.
    std::array<const Verdict*, 7> verdicts() const;
    /// Every cell passes.
    bool passed() const;
};

struct Options {
    /// Judges every n-th sample of dead dirt (1 judges all): the grid is the same, only thinned.
    int share = 1;
    /// If set, the moves of the finger that follows the hand go to this file as a script for sudsworth-drive.
    std::string trace{};
};

/// Plays the chore on as many fresh levels as it takes and fills in its row.
Row judge(const LevelChores& level, const Chore& chore, const Options& options);

}  // namespace sudsworth::sight
