#pragma once

#include <array>
#include <optional>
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

/// A fault planted between a level and the check, for the check's own test: the level is left as it is, and
/// the check sees and touches it as if the level drew or heard things other than where it works.
struct Plant {
    /// These pictures are drawn `shift` off where they are, `scale` times as big about their middle, and at
    /// `opacity` if set: a bin whose picture lies off where it takes pieces, a hand that ends off its dirt, a
    /// piece drawn invisible, a thing that takes taps only in a part of what is drawn of it.
    std::vector<std::string> pictures{};
    Vec2 shift{};
    double scale = 1;
    std::optional<int> opacity{};
    /// Only once the finger has been lifted (or cancelled) in that copy of the level: from the second round
    /// on.
    bool afterRelease = false;
    /// A press that begins this soon after the level has come to the chore goes unheard, all its moves with
    /// it: a tool that looks ready and ignores touches as it arrives.
    Seconds deaf{};
};

struct Options {
    /// Judges every n-th sample of dead dirt (1 judges all): the grid is the same, only thinned.
    int share = 1;
    /// If set, the moves of the finger that follows the hand go to this file as a script for sudsworth-drive.
    std::string trace{};
    /// Nothing planted by default.
    Plant plant{};
};

/// Plays the chore on as many fresh levels as it takes and fills in its row.
Row judge(const LevelChores& level, const Chore& chore, const Options& options);

}  // namespace sudsworth::sight
