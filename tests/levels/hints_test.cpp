/*
 * Checks that the hint hand can be placed by its marked fingertip, using a picture and a mark
 * written for the test.
 */
#include "levels/common/hints.h"

#include <filesystem>

#include "tests/engine/engine_fixture.h"

namespace sudsworth::test {
namespace {

using Hints = OwnAssets;

TEST_F(Hints, TheHandIsPlacedSoThatItsMarkedFingertipLiesOnThePointAtAnySizeAndTurn) {
    std::filesystem::copy(folder() + "/CloseNormal.png", folder() + "/hand.png");
    // The fingertip near the top right of a 48 x 48 picture.
    write("marks.json", R"({"hand.png": {"shape": "ellipse", "box": [36, 40, 40, 44]}})");
    auto* hand = layer->add<HintHand>("hand.png", 1);
    const Vec2 spot{300, 200};
    for (const double scale : {1.0, 0.7}) {
        for (const double rotation : {0.0, 90.0, 180.0}) {
            SCOPED_TRACE(testing::Message() << scale << " " << rotation);
            hand->setScale(scale);
            hand->setRotation(rotation);
            // The mark's centre, (38, 42), lies 14 right of and 18 above the picture's middle; at
            // scale 0.7 that is 9.8 and 12.6, so placeFor must allow for scale as well as turn.
            hand->setPosition(hand->placeFor(spot, scale, rotation));
            EXPECT_LT((hand->markOnScreen()->centre() - spot).length(), 1e-6);
        }
    }
}

}  // namespace
}  // namespace sudsworth::test
