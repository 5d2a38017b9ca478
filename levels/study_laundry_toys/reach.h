#pragma once

#include <algorithm>
#include <optional>

#include "app/prelude.h"
#include "levels/common/working_end.h"

namespace sudsworth {

/// The part of a box that is on the screen.
inline Rect onScreen(const Rect& box) {
    return {std::max(box.left, 0.0), std::max(box.bottom, 0.0), std::min(box.right, kDesignSize.width),
            std::min(box.top, kDesignSize.height)};
}

/// The strip of buttons along the top of a level hides the room above this.
inline constexpr double kStripBottom = 672;

/// The part of a box that a child can see: on the screen and below the strip of buttons.
inline Rect inSight(const Rect& box) {
    const Rect shown = onScreen(box);
    return {shown.left, shown.bottom, shown.right, std::min(shown.top, kStripBottom)};
}

/// Whether the middle of the tool's working end lies on `target` where a child can see it: on the screen
/// and below the strip of buttons, for dirt that runs up under the strip.
inline bool reachesInSight(const Sprite& tool, const Node& target) {
    const std::optional<PlacedMark> end = workingEnd(tool);
    return end && inSight(target.screenBox()).contains(end->centre());
}

}  // namespace sudsworth
