/*
 * Builds the map that places a node, bounds a mapped box and inverts a map. Both `placing` and
 * `inverse` set the axes first and then use the half-built map, its origin still zero, to work out
 * the origin.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::overlap(const Rect& other) const {
    // Boxes that are apart give crossed edges: spans 0 to 2 and 5 to 6 give left 5 and right 2,
    // which `isEmpty` detects.
    return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
            std::min(top, other.top)};
}

Affine Affine::placing(Vec2 position, Scale scale, double rotation, Vec2 pivot) {
    Affine result{{scale.x, 0}, {0, scale.y}};
    if (rotation != 0) {
        const double cosine = std::cos(toRadians(rotation));
        const double sine = std::sin(toRadians(rotation));
        // With y up, 90 degrees takes (1, 0) to (0, -1), which is clockwise.
        result.xAxis = Vec2{cosine, -sine} * scale.x;
        result.yAxis = Vec2{sine, cosine} * scale.y;
    }
    // `result(pivot)` is the pivot scaled and turned only; taking it off makes the pivot land on
    // `position`.
    result.origin = position - result(pivot);
    return result;
}

Rect Affine::hull(const Rect& box) const {
    const Vec2 corner = (*this)({box.left, box.bottom});
    const Vec2 across = xAxis * box.width();
    const Vec2 up = yAxis * box.height();
    // A side vector pushes the left edge only if it points left and the right edge only if it
    // points right, so mirrored and turned boxes need no case of their own.
    return {corner.x + std::min(across.x, 0.0) + std::min(up.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(up.y, 0.0),
            corner.x + std::max(across.x, 0.0) + std::max(up.x, 0.0),
            corner.y + std::max(across.y, 0.0) + std::max(up.y, 0.0)};
}

std::optional<Affine> Affine::inverse() const {
    if (isFlat()) return std::nullopt;
    // The divisor is the difference of the two products that `isFlat` found unequal, so it is not
    // 0.
    const double factor = 1 / (xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    Affine result{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor};
    result.origin = -result(origin);
    return result;
}

}  // namespace engine
