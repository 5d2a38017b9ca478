// What of a kept frame is put on the display: the boxes drawn, joined where one box shows them cheaper. A box
// left out would leave its pixels stale on the display for as long as the screen rests.

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "platform/sdl/partial_present.h"

namespace sudsworth::test {
namespace {

using platform::PartialPresent;

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_RectEquals(&a, &b) == SDL_TRUE;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    SDL_Rect shared{};
    return SDL_IntersectRect(&outer, &inner, &shared) == SDL_TRUE && same(shared, inner);
}

TEST(PartialPresent, JoinsBoxesThatShowCheaperAsOneAndKeepsFarOnesApart) {
    const std::vector<SDL_Rect> joined = PartialPresent::joined({
        {100, 100, 40, 30},
        {900, 700, 20, 20},
        {150, 100, 40, 30},  // ten columns from the first
        {120, 110, 10, 10},  // inside their hull
    });
    ASSERT_EQ(joined.size(), 2U);
    EXPECT_TRUE(same(joined[0], {100, 100, 90, 30}));
    EXPECT_TRUE(same(joined[1], {900, 700, 20, 20}));
    EXPECT_TRUE(PartialPresent::joined({}).empty());
}

TEST(PartialPresent, EveryBoxDrawnIsShown) {
    std::mt19937 random(11);
    for (int frame = 0; frame < 200; ++frame) {
        const int count = 1 + static_cast<int>(random() % 16);
        std::vector<SDL_Rect> boxes;
        boxes.reserve(static_cast<std::size_t>(count));
        const int size = frame % 2 == 0 ? 40 : 300;
        for (int box = 0; box < count; ++box) {
            boxes.push_back({static_cast<int>(random() % 1000), static_cast<int>(random() % 740),
                             1 + static_cast<int>(random() % size), 1 + static_cast<int>(random() % size)});
        }
        const std::vector<SDL_Rect> joined = PartialPresent::joined(boxes);
        ASSERT_LE(joined.size(), boxes.size());
        for (const SDL_Rect& box : boxes) {
            const auto holds = [&](const SDL_Rect& shown) { return contains(shown, box); };
            ASSERT_TRUE(std::ranges::any_of(joined, holds)) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace sudsworth::test
