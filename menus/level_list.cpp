/*
 * Builds the scrolling list of levels. `addLevelList` loads the play counts, puts the level
 * numbers in the order that the layout asks for, and gives each slot one button. From then on
 * callbacks do the work: scrolling moves the knob, and a finished tap passes the button's tag,
 * which is its level number, to `onChosen`.
 */
#include "menus/level_list.h"

#include <algorithm>
#include <numeric>

#include "app/saved_keys.h"
#include "engine/nodes/button.h"

namespace sudsworth {
namespace {

// The sort is stable, so equally played levels stay in number order: counts of 2, 0 and 0 for
// levels 1 to 3 give 2, 3, 1.
std::array<int, MaxLevel> levelsIn(LevelListLayout::Order order) {
    std::array<int, MaxLevel> levels{};
    std::iota(levels.begin(), levels.end(), 1);
    if (order == LevelListLayout::Order::LeastPlayedFirst) {
        std::ranges::stable_sort(levels, {}, [](int level) { return LevelValue[level]; });
    }
    return levels;
}

/// Moves the knob to match the list.
void color_testScroll(Node& knob, const ScrollBarLayout& bar, double percentage) {
    // With `kSideList`, 50 % gives 531 - 155 = 376. 100 % gives 221, which is below 234 and so
    // becomes 235.
    double y = bar.knobTop.y - bar.step * percentage;
    if (y <= bar.lowerTest) y = bar.lowest;
    if (y >= bar.upperTest) y = bar.knobTop.y;
    knob.setPosition({bar.knobTop.x, y});
}

Button* addLevelButton(ScrollView& list, const LevelListLayout& layout, int level, Vec2 slot) {
    auto* button = list.container().add<Button>(numbered("Exit_Level_%d.png", level));
    button->setUp(slot, {.scale = layout.scale, .tag = level});

    Sprite* newTag = button->addSprite("NewTag_1.png", layout.newTagSpot,
                                       {.scale = layout.scale, .visible = LevelValue[level] <= 0});
    newTag->run(forever(animate({"NewTag_1.png", "NewTag_2.png", "NewTag_3.png"}, 0.16s)));
    return button;
}

}  // namespace

ScrollView* addLevelList(Node& screen, const LevelListLayout& layout,
                         const std::function<void(int)>& onChosen) {
    // Must come first, as both the sort and the NEW tags read `LevelValue`.
    loadPlayCounts();

    screen.addSprite(layout.bar.track, layout.bar.trackSpot);
    Sprite* Scroll_Knob = screen.addSprite(layout.bar.knob, layout.bar.knobTop);
    auto* Level_Scroll = screen.add<ScrollView>(ScrollView::Direction::Vertical, layout.view, layout.inner);
    Level_Scroll->setUp(layout.centre, {.anchor = Vec2{0.5, 0.5}});
    // `bar` is copied because the callback outlives this call, and `layout` may be a temporary.
    Level_Scroll->setScrollCallback([Scroll_Knob, bar = layout.bar, Level_Scroll] {
        color_testScroll(*Scroll_Knob, bar, Level_Scroll->percentage());
    });

    const auto OnButtonClick = [onChosen](Button& sender, Button::Event event) {
        if (event == Button::Event::Ended) onChosen(sender.tag());
    };
    const auto levels = levelsIn(layout.order);
    for (int slot = 0; slot < MaxLevel; ++slot) {
        addLevelButton(*Level_Scroll, layout, levels[slot], layout.slots[slot])->setCallback(OnButtonClick);
    }
    return Level_Scroll;
}

}  // namespace sudsworth
