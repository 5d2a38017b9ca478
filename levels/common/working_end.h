#pragma once

// Where a tool works: the part that its picture marks, the bristles, the mist, the cloth. What a tool cleans
// or carries is decided there, not by the whole picture with its handle or hose.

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

/// Puts a hidden tip on the middle of the tool's working end, where the tool is in the tip's parent's space.
inline void putOnWorkingEnd(Node& tip, const Sprite& tool) {
    if (const std::optional<PlacedMark> end = tool.mark()) tip.setPosition(end->centre());
}

/// Whether the working end covers the point `spot` of the tool's parent's space.
inline bool worksAt(const Sprite& tool, Vec2 spot) {
    const std::optional<PlacedMark> end = tool.isShowing() ? tool.mark() : std::nullopt;
    return end && end->contains(spot);
}

/// Whether the tool's working end meets the dirt where `dirt`'s picture is drawn, as the build derived it
/// from its pixels: not in the clear corners and gaps of its box, so that a working end there, with only a
/// handle over the dirt, does nothing. A picture without a shape counts its whole box.
inline bool reachesDirt(const Sprite& tool, const Sprite& dirt) {
    const std::optional<PlacedMark> end = workingEnd(tool);
    if (!end) return false;
    if (const std::optional<PlacedShape> drawn = dirt.shapeOnScreen()) return drawn->meets(*end);
    return end->meets(dirt.screenBox());
}

}  // namespace sudsworth
