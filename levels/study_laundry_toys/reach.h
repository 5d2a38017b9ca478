#pragma once

#include <algorithm>
#include <optional>

#include "levels/common/working_end.h"

namespace sudsworth {

/// The part of a box that is on the screen.
inline Rect onScreen(const Rect& box) {
    return {std::max(box.left, 0.0), std::max(box.bottom, 0.0), std::min(box.right, kDesignSize.width),
            std::min(box.top, kDesignSize.height)};
}

/// Whether the middle of the tool's working end (its bristles, its mist, its cloth) lies on `target` as it
/// shows on the screen. The part of a picture that is off the screen, which a child cannot see, counts for
/// nothing.
inline bool reaches(const Sprite& tool, const Node& target) {
    const std::optional<PlacedMark> end = workingEnd(tool);
    return end && onScreen(target.screenBox()).contains(end->centre());
}

}  // namespace sudsworth
