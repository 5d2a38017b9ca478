#pragma once

// Where a tool works: the part that its picture marks, the bristles, the mist, the cloth. What a tool cleans
// or carries is decided there, not by the whole picture with its handle or hose.

#include <cmath>
#include <numbers>
#include <optional>

#include "app/prelude.h"

namespace sudsworth {

/// The tool's working end on the screen; nothing if its picture carries no mark.
inline std::optional<PlacedMark> workingEnd(const Sprite& tool) {
    return tool.isShowing() ? tool.markOnScreen() : std::nullopt;
}

/// Whether the tool's working end meets `target`'s box, whatever the two nodes' parents. A tool that is not
/// showing, or whose picture has no mark, meets nothing.
inline bool worksOn(const Sprite& tool, const Node& target) {
    const std::optional<PlacedMark> end = workingEnd(tool);
    return end && end->meets(target.screenBox());
}

/// Whether the middle of the tool's working end lies over `target`'s box: for a target whose box is much
/// larger than what is drawn of it, so that the edge of a broad working end does not work where the target is
/// not.
inline bool worksOver(const Sprite& tool, const Node& target) {
    const std::optional<PlacedMark> end = workingEnd(tool);
    return end && target.screenBox().contains(end->centre());
}

/// Where a tool that is held at its position must be put, in its parent's space, for the middle of its
/// working end to lie on `target`: where the finger must be, as the hand should show. `target` itself if the
/// tool's picture has no mark.
inline Vec2 holdFor(const Sprite& tool, Vec2 target) {
    const std::optional<PlacedMark> end = tool.mark();
    return end ? target - (end->centre() - tool.position()) : target;
}

/// Whether the working end covers the point `spot` of the tool's parent's space.
inline bool worksAt(const Sprite& tool, Vec2 spot) {
    const std::optional<PlacedMark> end = tool.isShowing() ? tool.mark() : std::nullopt;
    return end && end->contains(spot);
}

/// Whether the tool's working end meets the dirt drawn in `dirt`'s picture. Dirt is drawn as a blob inside
/// its picture, with a soft, ragged rim and empty corners; it is taken as an ellipse a little inside the
/// picture's box, so that a working end in an empty corner or at the rim of the box, with only a handle over
/// the dirt, does nothing.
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
