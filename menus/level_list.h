#pragma once

#include <array>
#include <functional>

#include "app/shared_state.h"
#include "engine/nodes/scroll_view.h"

namespace sudsworth {

struct ScrollBarLayout {
    const char* track;
    Vec2 trackSpot;
    const char* knob;
    /// Where the knob is while the list shows its top.
    Vec2 knobTop;
    /// How far it sinks for each percent scrolled.
    double step;
    /// At or below `lowerTest` it goes to `lowest`; at or above `upperTest`, back to the top.
    double lowerTest;
    double lowest;
    double upperTest;
};

using Slots = std::array<Vec2, MaxLevel>;

/// Slots in reading order, in rows of `columns`. `pitch` is the way right and down to the next.
constexpr Slots gridOfSlots(int columns, Vec2 first, Vec2 pitch) {
    Slots slots;
    for (int slot = 0; slot < MaxLevel; ++slot) {
        const int row = slot / columns;
        const int column = slot % columns;
        slots[slot] = first + Vec2{column * pitch.x, -row * pitch.y};
    }
    return slots;
}

struct LevelListLayout {
    enum class Order { ByNumber, LeastPlayedFirst };

    Vec2 centre;
    Size view;
    Size inner;
    /// In the scroll view's container.
    Slots slots;
    Order order = Order::LeastPlayedFirst;
    /// Of a button, and again of the NEW tag on it.
    double scale = 1;
    Vec2 newTagSpot{62.943222, 178.176727};
    ScrollBarLayout bar;
};

/// One column along the right edge.
inline constexpr LevelListLayout kSideList{
    .centre = {845, 384},
    .view = {257, 768},
    .inner = {257, 2816},
    .slots = gridOfSlots(1, {128.5, 2616}, {0, 220}),
    .bar = {.track = "New_Level-Scroll_Panal.png",
            .trackSpot = {989, 384},
            .knob = "New_Level-Scroll_Button.png",
            .knobTop = {988, 531},
            .step = 3.1,
            .lowerTest = 234,
            .lowest = 235,
            .upperTest = 531},
};

/// Reloads the play counts and adds a scroll bar and a scrolling list of all levels to `screen`. A level
/// that was never started wears a NEW tag. `onChosen` gets the number of a level that is tapped.
ScrollView* addLevelList(Node& screen, const LevelListLayout& layout,
                         const std::function<void(int)>& onChosen);

}  // namespace sudsworth
