/*
 * Draws outlines into a mask the size of the window and clips a node's children to that mask.
 */
#include "engine/nodes/clipping_node.h"

#include <algorithm>

#include "engine/draw/draw_list.h"
#include "engine/services.h"

namespace engine {

DrawNode::DrawNode() : mask_(director().windowSize()) {}

void DrawNode::drawRect(Vec2 corner, Vec2 opposite) {
    constexpr double kHalfLine = 1;
    const auto [left, right] = std::minmax(corner.x, opposite.x);
    const auto [bottom, top] = std::minmax(corner.y, opposite.y);
    for (const double x : {left, right}) {
        // Reaches a unit past both ends to fill the outer corners, which the horizontal lines
        // leave open.
        mask_.fillRect({x - kHalfLine, bottom - kHalfLine, x + kHalfLine, top + kHalfLine});
    }
    for (const double y : {bottom, top}) mask_.fillRect({left, y - kHalfLine, right, y + kHalfLine});
}

void ClippingNode::clipChildren(Clip& clip, const Affine& toScreen) const {
    // Nothing drawn means nothing shows, so an empty scissor does without the stencil.
    if (stencil_.mask().isBlank() && !inverted_) {
        clip.scissor = Rect{};
    } else {
        clip.stencil = Stencil{&stencil_.mask(), toScreen, inverted_};
    }
}

}  // namespace engine
