// The damage of a frame: the boxes marked, drawn once each, joined only where a box costs more than the
// pixels that keeping it apart saves.

#include <gmock/gmock.h>

#include <random>

#include "platform/sdl/damage.h"

namespace sudsworth::test {
namespace {

using platform::Damage;

constexpr SDL_Point kTarget{1024, 768};

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_RectEquals(&a, &b) == SDL_TRUE;
}

/// Every box lies on the target and apart from the others.
void expectApart(const Damage& damage) {
    const std::vector<SDL_Rect>& boxes = damage.boxes();
    const SDL_Rect whole{0, 0, kTarget.x, kTarget.y};
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        SDL_Rect inside{};
        ASSERT_TRUE(SDL_IntersectRect(&boxes[a], &whole, &inside) == SDL_TRUE && same(inside, boxes[a]));
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            ASSERT_FALSE(SDL_HasIntersection(&boxes[a], &boxes[b])) << "boxes " << a << " and " << b;
        }
    }
}

TEST(Damage, KeepsBoxesFarApartAsMarkedAndJoinsThoseWhoseJoinCostsLessThanABox) {
    Damage damage(kTarget);
    damage.mark({100, 100, 40, 30});
    damage.mark({700, 500, 20, 20});
    ASSERT_EQ(damage.boxes().size(), 2U);
    EXPECT_EQ(damage.area(), 40 * 30 + 20 * 20) << "not a pixel more than marked";

    damage.mark({142, 100, 40, 30});  // two columns of pixels from the first
    damage.join(8);
    ASSERT_EQ(damage.boxes().size(), 2U);
    EXPECT_TRUE(same(damage.boxes().back(), {100, 100, 82, 30}));
    EXPECT_FALSE(damage.isFull());

    damage.join(1);
    ASSERT_EQ(damage.boxes().size(), 1U);
    EXPECT_TRUE(same(damage.boxes().back(), {100, 100, 620, 420}));
}

// Drawn box by box, a pixel in two boxes would be blended twice.
TEST(Damage, OverlappingMarksNeverMakeOverlappingBoxesAndLoseNoPixel) {
    Damage damage(kTarget);
    damage.mark({0, 0, 600, 40});
    damage.mark({280, 20, 40, 600});  // a long bar across the first
    expectApart(damage);
    damage.join(8);
    expectApart(damage);
    EXPECT_EQ(damage.area(), 600 * 40 + 40 * 580);
    EXPECT_TRUE(damage.covers({280, 20, 40, 600}));
    EXPECT_TRUE(damage.covers({0, 0, 600, 40}));
    EXPECT_FALSE(damage.covers({279, 39, 2, 2}));
    EXPECT_TRUE(damage.touches({279, 39, 2, 2}));
    EXPECT_FALSE(damage.touches({0, 40, 280, 600}));

    damage.mark({-50, -50, 2000, 2000});
    EXPECT_TRUE(damage.isFull());
    EXPECT_EQ(damage.boxes().size(), 1U);
}

TEST(Damage, MarksOfAnySizeAndPlaceStayApartAndCovered) {
    std::mt19937 random(7);
    for (int frame = 0; frame < 200; ++frame) {
        Damage damage(kTarget);
        std::vector<SDL_Rect> marked;
        const int marks = 1 + static_cast<int>(random() % (frame % 4 == 3 ? 150 : 40));  // busy ones too
        for (int mark = 0; mark < marks; ++mark) {
            const int size = frame % 2 == 0 ? 60 : 400;
            marked.push_back({static_cast<int>(random() % 1100) - 40, static_cast<int>(random() % 850) - 40,
                              1 + static_cast<int>(random() % size), 1 + static_cast<int>(random() % size)});
            damage.mark(marked.back());
        }
        expectApart(damage);
        for (const SDL_Rect& box : marked) ASSERT_TRUE(damage.covers(box)) << "frame " << frame;
        damage.join(8);
        ASSERT_LE(damage.boxes().size(), 8U);
        expectApart(damage);
        for (const SDL_Rect& box : marked) ASSERT_TRUE(damage.covers(box)) << "gathered, frame " << frame;
    }
}

TEST(Damage, TooManyBoxesJoinTheClosestFirst) {
    Damage damage(kTarget);
    damage.mark({0, 0, 10, 10});
    damage.mark({0, 500, 10, 10});
    damage.mark({900, 700, 10, 10});
    damage.join(3);
    EXPECT_EQ(damage.boxes().size(), 3U) << "already few enough";
    damage.join(2);
    ASSERT_EQ(damage.boxes().size(), 2U);
    EXPECT_EQ(damage.area(), 10 * 510 + 10 * 10);
}

}  // namespace
}  // namespace sudsworth::test
