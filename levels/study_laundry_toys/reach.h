#pragma once

#include <algorithm>
#include <optional>
#include <vector>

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

/// Whether the tool's working end meets the part of `dirt`'s picture where its dirt is drawn: `drawn`, in the
/// picture's own space (design units, y up, from its bottom-left corner). For dirt drawn as a blob in a box
/// that is much larger, such as a cobweb below its threads or a haze inside a frame, so that a working end in
/// a clear corner of the box, with only a handle or a bottle over the dirt, does nothing.
inline bool reachesDrawn(const Sprite& tool, const Node& dirt, const Mark& drawn) {
    const std::optional<PlacedMark> end = workingEnd(tool);
    if (!end) return false;
    const PlacedMark blob{drawn, dirt.toScreen()};
    if (blob.contains(end->centre()) || end->contains(blob.centre())) return true;
    constexpr int kPoints = 32;
    const auto inside = [](const PlacedMark& shape, const std::vector<Vec2>& points) {
        return std::ranges::any_of(points, [&](Vec2 point) { return shape.contains(point); });
    };
    return inside(blob, end->outline(kPoints)) || inside(*end, blob.outline(kPoints));
}

/// Puts a hidden tip on the middle of the tool's working end, where the tool is in the tip's parent's space.
inline void putOnWorkingEnd(Node& tip, const Sprite& tool) {
    if (const std::optional<PlacedMark> end = tool.mark()) tip.setPosition(end->centre());
}

}  // namespace sudsworth
