#pragma once

// Dirt is drawn as a blob inside its picture, with a soft, ragged rim and empty corners. A tool reaches it
// where its working end meets that blob, taken as an ellipse a little inside the picture's box, so that a
// working end in an empty corner or at the rim of the box, with only its handle over the dirt, does nothing.

#include <cmath>
#include <numbers>
#include <optional>

#include "levels/common/working_end.h"

namespace sudsworth {

inline bool reachesDirt(const Sprite& tool, const Node& dirt) {
    const std::optional<PlacedMark> end = workingEnd(tool);
    if (!end) return false;
    const Rect box = dirt.screenBox();
    const Vec2 middle = box.centre();
    /// The share of the box's half-widths that the blob fills for certain.
    constexpr double kFilled = 0.8;
    const Vec2 radii{box.width() / 2 * kFilled, box.height() / 2 * kFilled};
    if (radii.x <= 0 || radii.y <= 0) return false;
    const auto inBlob = [&](Vec2 point) {
        const Vec2 off{(point.x - middle.x) / radii.x, (point.y - middle.y) / radii.y};
        return off.x * off.x + off.y * off.y <= 1;
    };
    if (end->contains(middle) || inBlob(end->centre())) return true;
    constexpr int kPoints = 32;
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / kPoints;
        const Vec2 rim = middle + Vec2{std::cos(angle) * radii.x, std::sin(angle) * radii.y};
        if (end->contains(rim)) return true;
    }
    for (const Vec2 corner : end->outline(kPoints)) {
        if (inBlob(corner)) return true;
    }
    return false;
}

}  // namespace sudsworth
