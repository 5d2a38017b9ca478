// Damage gathered into fewer boxes: more is drawn again, never less.

#include <gmock/gmock.h>

#include "platform/sdl/cells.h"

namespace sudsworth::test {
namespace {

using platform::Cells;

constexpr int kCell = Cells::kSize;

Cells cellsWith(std::initializer_list<SDL_Point> marked) {
    Cells cells({10 * kCell, 10 * kCell});
    for (const SDL_Point cell : marked) cells.mark(cell.x, cell.y);
    return cells;
}

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_RectEquals(&a, &b) == SDL_TRUE;
}

TEST(Cells, GatherJoinsTheClosestBoxesFirstAndKeepsEveryMark) {
    Cells cells = cellsWith({{0, 0}, {2, 0}, {9, 9}});
    cells.gather(3);
    EXPECT_EQ(cells.marked(), 3) << "already few enough";

    cells.gather(2);
    const std::vector<SDL_Rect> boxes = cells.boxes();
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_TRUE(same(boxes[0], {0, 0, 3 * kCell, kCell}));
    EXPECT_TRUE(same(boxes[1], {9 * kCell, 9 * kCell, kCell, kCell}));
}

// Row by row the marks make three boxes, and the first and last, the two that joined would add least by
// their areas, together hold only marked cells: joining them marks nothing, so gathering must join others or
// it never ends.
TEST(Cells, GatherEndsWhereJoiningTwoBoxesMarksNothingNew) {
    Cells cells = cellsWith({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {0, 2}, {1, 2}});
    ASSERT_EQ(cells.boxes().size(), 3U);
    cells.gather(1);
    const std::vector<SDL_Rect> boxes = cells.boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(same(boxes[0], {0, 0, 6 * kCell, 3 * kCell}));
}

}  // namespace
}  // namespace sudsworth::test
