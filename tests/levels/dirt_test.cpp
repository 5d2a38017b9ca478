#include "levels/common/dirt.h"

#include <gtest/gtest.h>

#include "tests/support/game.h"

namespace sudsworth::test {
namespace {

// A level asks of its dirt either whether any is left or whether a child can still see it; the two differ
// for dirt rubbed faint, and a level that counts faint dirt as clean must not wait on what nobody sees.
TEST(Dirt, FaintDirtIsLeftButDoesNotShow) {
    Game game;
    game.launch();
    struct Case {
        int opacity;
        bool left, shows;
    };
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{kUnseen, true, false},
                         Case{kFaint, true, true}, Case{kOpaque, true, true}}) {
        Sprite dirt;
        dirt.setOpacity(c.opacity);
        EXPECT_EQ(anyDirtLeft(dirt), c.left) << "at " << c.opacity;
        EXPECT_EQ(dirtShows(dirt), c.shows) << "at " << c.opacity;
    }
}

}  // namespace
}  // namespace sudsworth::test
