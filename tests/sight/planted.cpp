// The check's own test: a check that cannot fail proves nothing. Each fault that a child meets is planted
// in what the check sees or does, on a real row of the living room that passes as it stands, and must fail
// the cell that judges it.

#include "tests/sight/planted.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/sight/judge.h"

namespace sudsworth::sight {
namespace {

using namespace std::chrono_literals;

// `chore` is matched letter by letter against the names in the living room's list, and `fails`
// names the one cell that must turn bad. `fault` is only printed.
struct Planted {
    const char* fault;
    const char* chore;
    Plant plant;
    Check fails;
};

// Built on the first call and kept, so the reference stays good. A new row needs a chore that
// passes without the plant, or its cell would fail anyway and the row would prove nothing.
const std::vector<Planted>& planted() {
    static const std::vector<Planted> all{
        {"the dustbin is drawn far from where it takes pieces",
         "garbage",
         {.pictures = {"QE_dustbin.png", "QE_top_dustbin.png"}, .shift = {-500, 300}},
         Check::DeadDirt},
        {"the dustbin takes pieces only in the middle of what is drawn of it",
         "garbage",
         {.pictures = {"QE_dustbin.png", "QE_top_dustbin.png"}, .scale = 2},
         Check::DeadDirt},
        {"a piece of garbage that is still to be put away is drawn invisible",
         "garbage",
         {.pictures = {"QE_OnFloor_garbage_10.png"}, .opacity = 0},
         Check::Unseen},
        {"a piece of garbage that is still to be put away lies off the screen",
         "garbage",
         {.pictures = {"QE_OnFloor_garbage_10.png"}, .shift = {-1200, 0}},
         Check::Unseen},
        {"the sofa's cotton takes a tap only in the middle of what is drawn",
         "sofa cotton",
         {.pictures = {"QE_Sofa_zoom_cotton_1.png"}, .scale = 1.6},
         Check::DeadDirt},
        {"the brush's hand lies 100 off the brush and the dents",
         "colour brush",
         {.pictures = {"QE_Hand.png"}, .shift = {0, 100}},
         Check::Hint},
        {"the brush's hand does not come back once the brush has been let go",
         "colour brush",
         {.pictures = {"QE_Hand.png"}, .opacity = 0, .afterRelease = true},
         Check::Hint},
        {"the web remover's hand does not come back, only the arrows at the webs",
         "web remover",
         {.pictures = {"QE_Hand.png"}, .opacity = 0, .afterRelease = true},
         Check::Hint},
        {"the brush paints with its handle: its picture is turned about",
         "colour brush",
         {.pictures = {"QE_Color_BrushThumb.png"}, .scale = -1},
         Check::FalseReach},
        {"the brush ignores touches for 1 s once it has come", "colour brush", {.deaf = 1s}, Check::PickUp},
        {"the toys ignore touches for 1 s once the toy box has come", "toys", {.deaf = 1s}, Check::PickUp},
    };
    return all;
}

/// The cells by `Check`, as the table heads them.
constexpr std::array<const char*, 7> kCells{"dead dirt",      "false reach",        "hint followed",
                                            "nothing unseen", "cue for every wait", "taken where drawn",
                                            "lost touches"};

}  // namespace

// Runs the whole check once for each planted fault and turns the verdict round: a cell that fails
// is a catch, a cell that passes is a miss. A miss does not end the run, so one call lists them
// all.
int judgePlanted(int share) {
    const std::vector<LevelChores>& all = levels();
    // Found by its number, not its place: levels add themselves at start-up, in no fixed order
    // between files.
    const auto livingRoom =
        std::find_if(all.begin(), all.end(), [](const LevelChores& l) { return l.number == 1; });
    // Without this the loop would have nothing to judge, and a `missed` of 0 would read as
    // success.
    if (livingRoom == all.end()) return 1;
    int missed = 0;
    for (const Planted& each : planted()) {
        const auto chore = std::find_if(livingRoom->chores.begin(), livingRoom->chores.end(),
                                        [&](const Chore& c) { return c.name == each.chore; });
        // A renamed chore counts as a miss; if it were skipped, its fault would go untested while
        // the run still returned 0.
        if (chore == livingRoom->chores.end()) {
            std::printf("MISSED: %s: the living room lists no chore %s\n", each.fault, each.chore);
            ++missed;
            continue;
        }
        Row row = judge(*livingRoom, *chore, {.share = share, .plant = each.plant});
        // Only this cell decides. A plant may upset other cells of the row too, and that is
        // neither counted nor printed.
        const Verdict& verdict = row.cell(each.fails);
        const bool caught = !verdict.ok;
        if (!caught) ++missed;
        // The cell's title is looked up by the value of `Check`, so `kCells` must keep the order
        // of that enum: `Check::Hint` is 2 and gives "hint followed".
        std::printf("%s: %s (%s, %s): %s\n", caught ? "caught" : "MISSED", each.fault, each.chore,
                    kCells.at(static_cast<std::size_t>(each.fails)), verdict.text.c_str());
        // Pushed out after each row, so the results so far can be read while the next row is
        // judged, or if it crashes.
        std::fflush(stdout);
    }
    return missed == 0 ? 0 : 1;
}

}  // namespace sudsworth::sight
