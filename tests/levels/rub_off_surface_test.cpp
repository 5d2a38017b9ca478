#include "levels/common/rub_off_surface.h"

#include <filesystem>

#include "tests/engine/engine_fixture.h"

namespace sudsworth::test {
namespace {

/// A tool, `tool.png`, that works in a small circle at its middle, over dirt with nine check points of the
/// surface's own space, 20 apart around (100, 100).
class RubOff : public OwnAssets {
protected:
    RubOff() {
        std::filesystem::copy(folder() + "/CloseNormal.png", folder() + "/tool.png");
        write("marks.json", R"({"tool.png": {"shape": "ellipse", "box": [20, 20, 28, 28]}})");
        surface =
            layer->add<RubOffSurface>(RubOffSurface::Layout{"CloseNormal.png",
                                                            {100, 100},
                                                            [](DrawNode& /*stencil*/, Vec2 /*finger*/) {},
                                                            {80, 120},
                                                            {20, 20},
                                                            3,
                                                            3,
                                                            4});
        surface->setPosition({300, 50});  // its own space is not the screen's
        tool = layer->addSprite("tool.png", {});
    }

    /// A check point's middle on the screen.
    Vec2 point(Vec2 inSurface) const { return surface->toScreen()(inSurface); }

    RubOffSurface* surface;
    Sprite* tool;
};

TEST_F(RubOff, TheWorkingEndCountsEachPointItPassesOnceWhereverTheSurfaceIs) {
    ASSERT_GT((point({100, 100}) - Vec2{100, 100}).length(), 100);
    tool->setPosition(point({100, 100}));
    EXPECT_EQ(surface->countReachedUnder(*tool), 1);
    EXPECT_EQ(surface->countReachedUnder(*tool), 0) << "counted already";
    tool->setPosition(point({120, 120}));
    EXPECT_EQ(surface->countReachedAlong(*tool, point({80, 120}), point({120, 120})), 3)
        << "a quick swipe counts all it passes";
    tool->setPosition(point({110, 80}));
    EXPECT_EQ(surface->countReachedUnder(*tool), 0) << "between two points";
    tool->setVisible(false);
    tool->setPosition(point({80, 80}));
    EXPECT_EQ(surface->countReachedUnder(*tool), 0) << "hidden";
    tool->setVisible(true);
    EXPECT_EQ(surface->countReachedUnder(*tool), 1);
    EXPECT_NEAR(surface->wipedShare(), 5.0 / 9, 1e-9);
}

TEST_F(RubOff, AHandLeadsAcrossWhatIsLeftAndEndsWhereTheWorkingEndFirstMeetsItsFarEnd) {
    tool->setPosition(point({80, 80}));
    ASSERT_EQ(surface->countReachedUnder(*tool), 1);
    // From beyond the lower left corner, whose point is wiped, the farthest left is the top right one.
    const std::optional<Vec2> far = surface->farthestUnwiped(point({60, 60}));
    ASSERT_TRUE(far);
    EXPECT_NEAR((*far - point({120, 120})).length(), 0, 1e-9);
    // Brought there from the right, the working end (4 round) meets its check point (2 round) 6 short of it.
    tool->setVisible(false);
    const Vec2 reached = surface->firstReach(*tool, point({180, 120}), point({120, 120}), *far);
    EXPECT_NEAR((reached - point({126, 120})).length(), 0, 2);
}

}  // namespace
}  // namespace sudsworth::test
