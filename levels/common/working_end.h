#pragma once

// On their way out: the tests of "is it over it" that came before the one way of `levels/common/sight.h`,
// kept only until the last levels have moved onto it. They count hidden boxes or the whole box of a
// picture, not what a child sees; use `reachesDirt`, `landsOn`, `fingerOn` and `poursOn` instead.

#include <optional>

#include "app/prelude.h"
#include "levels/common/sight.h"

namespace sudsworth {

/// The tool's working end on the screen; nothing if its picture carries no mark.
inline std::optional<PlacedMark> workingEnd(const Sprite& tool) {
    return tool.isShowing() ? tool.markOnScreen() : std::nullopt;
}

/// On its way out. Whether the tool's working end meets `target`'s box, whatever the two nodes' parents.
inline bool worksOn(const Sprite& tool, const Node& target) {
    const std::optional<PlacedMark> end = workingEnd(tool);
    return end && end->meets(target.screenBox());
}

/// On its way out. Whether the middle of the tool's working end lies over `target`'s box.
inline bool worksOver(const Sprite& tool, const Node& target) {
    const std::optional<PlacedMark> end = workingEnd(tool);
    return end && target.screenBox().contains(end->centre());
}

/// On its way out, with the hidden tips it places. Puts a hidden tip on the middle of the tool's working
/// end, where the tool is in the tip's parent's space.
inline void putOnWorkingEnd(Node& tip, const Sprite& tool) {
    if (const std::optional<PlacedMark> end = tool.mark()) tip.setPosition(end->centre());
}

/// On its way out. Whether the working end covers the point `spot` of the tool's parent's space.
inline bool worksAt(const Sprite& tool, Vec2 spot) {
    const std::optional<PlacedMark> end = tool.isShowing() ? tool.mark() : std::nullopt;
    return end && end->contains(spot);
}

}  // namespace sudsworth
