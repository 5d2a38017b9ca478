// Moves and releases reach the laundry and the toy room whatever their busy flag: the kit lets them work only
// on what a stage entered to hold something holds.

#include <gmock/gmock.h>

#include "levels/study_laundry_toys/cleaning_kit.h"
#include "tests/support/game.h"

namespace sudsworth::test {
namespace {

enum class Step { Pick, Carry, Scripted = 1000 };

coin_panal* probePanel = nullptr;

/// A level of the kit that counts what reaches it, and can open its carrying stage rightly or wrongly.
class Probe final : public KitLevel<Step> {
public:
    Probe() : KitLevel("Probe", probePanel, "Ld_BG.png") { waitIn(Step::Pick); }

    /// The right way: what is carried is held.
    void carry() { holdIn(Step::Carry); }
    /// A wrong use: the carrying stage opened as a wait, as a stage written apart from its flag would be.
    void carryWhileWaiting() { waitIn(Step::Carry); }
    void script() { beginScript(); }

    int moves = 0;
    int releases = 0;

private:
    void touchBegan() override {}
    void moveHeld() override { ++moves; }
    void releaseHeld() override { ++releases; }
};

class KitLevels : public testing::Test, public Game {
protected:
    KitLevels() {
        launch();
        engine.director().replace(Scene::holding<Probe>());
        engine.director().applyChanges();
    }

    Probe& probe() { return *screen<Probe>(); }

    /// Five moves and a lift.
    void stroke() {
        down({500, 300});
        for (int i = 1; i <= 5; ++i) move({500.0 + i * 10, 300});
        up();
    }
};

TEST_F(KitLevels, OnlyAStageEnteredToHoldSomethingSeesMovesAndTheRelease) {
    ASSERT_NE(screen<Probe>(), nullptr);
    struct Case {
        const char* name;
        void (Probe::*enter)();
        int moves;
        int releases;
    };
    for (const Case& each :
         {Case{"carrying", &Probe::carry, 5, 1}, Case{"waiting", &Probe::carryWhileWaiting, 0, 0},
          Case{"scripted", &Probe::script, 0, 0}}) {
        SCOPED_TRACE(each.name);
        probe().moves = probe().releases = 0;
        (probe().*each.enter)();
        stroke();
        EXPECT_EQ(probe().moves, each.moves);
        EXPECT_EQ(probe().releases, each.releases);
    }
}

}  // namespace
}  // namespace sudsworth::test
