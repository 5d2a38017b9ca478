/*
 * Tests boxes and ellipses, once an affine map has placed them, against points and convex
 * polygons. Points are carried back into the mark's own space. Against a polygon, a hull test
 * comes first; then a box is compared as a parallelogram and an ellipse as a unit circle. Touching
 * counts as meeting.
 */
#include "engine/core/mark.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/convex.h"

namespace engine {
namespace {

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

bool Mark::contains(Vec2 point) const {
    if (shape == Shape::Box) return bounds.contains(point);
    const Vec2 centre = bounds.centre();
    // Offsets are measured in half-axes, so the rim lies at 1. In bounds 4 wide and 2 high, a
    // point 1 right and 0.5 up of the centre gives 0.25 + 0.25, which is inside.
    const double across = (point.x - centre.x) / (bounds.width() / 2);
    const double up = (point.y - centre.y) / (bounds.height() / 2);
    return across * across + up * up <= 1;
}

bool PlacedMark::contains(Vec2 point) const {
    const std::optional<Affine> back = place.inverse();
    // A flat placement has no inverse and so contains no point, not even one on the line it maps
    // to.
    return back && mark.contains((*back)(point));
}

Rect PlacedMark::hull() const {
    if (mark.shape == Mark::Shape::Box) return place.hull(mark.bounds);
    // The ellipse's half-axes as mapped; each way, the hull reaches as far as both together can.
    const Vec2 across = place.xAxis * (mark.bounds.width() / 2);
    const Vec2 up = place.yAxis * (mark.bounds.height() / 2);
    const Vec2 middle = centre();
    // The two half-axes reach their full length at different angles, so they combine as a
    // hypotenuse: 3 and 4 reach 5, where a box would reach 7.
    const double halfWidth = std::hypot(across.x, up.x);
    const double halfHeight = std::hypot(across.y, up.y);
    return {middle.x - halfWidth, middle.y - halfHeight, middle.x + halfWidth, middle.y + halfHeight};
}

std::vector<Vec2> PlacedMark::outline(int count) const {
    const Rect& box = mark.bounds;
    if (mark.shape == Mark::Shape::Box) {
        // The corners must run round the box in order, because `overlap` takes neighbours as
        // edges. `count` plays no part for a box.
        return {place({box.left, box.bottom}), place({box.right, box.bottom}), place({box.right, box.top}),
                place({box.left, box.top})};
    }
    std::vector<Vec2> points;
    const Vec2 middle = box.centre();
    for (int i = 0; i < count; ++i) {
        // The points lie on the rim, so the polygon stays within the ellipse. A count of 4 gives
        // right, top, left and bottom in the mark's own space.
        const double angle = 2 * std::numbers::pi * i / count;
        points.push_back(place(
            {middle.x + std::cos(angle) * box.width() / 2, middle.y + std::sin(angle) * box.height() / 2}));
    }
    return points;
}

bool PlacedMark::meets(const Rect& box) const {
    return meets(cornersOf(box));
}

bool PlacedMark::meets(std::span<const Vec2> corners) const {
    // The hull of no corners is a point at the origin, which could pass the hull test, so
    // emptiness is checked first.
    if (corners.empty() || !hull().intersects(hullOf(corners))) return false;
    if (mark.shape == Mark::Shape::Box) return overlap(outline(), corners);
    // In the space where the ellipse is the unit circle, the polygon stays convex: it meets the circle if it
    // holds the centre or if the point of some edge nearest the centre lies within.
    const std::optional<Affine> back = place.inverse();
    if (!back) return false;
    const Vec2 middle = mark.bounds.centre();
    // Takes the bounds to -1 to 1 each way: with left 2 and right 6, x = 6 becomes 0.5 * 6 - 2 =
    // 1.
    const Affine toUnit{{2 / mark.bounds.width(), 0},
                        {0, 2 / mark.bounds.height()},
                        {-2 * middle.x / mark.bounds.width(), -2 * middle.y / mark.bounds.height()}};
    const Convex unit = mapped(corners, toUnit * *back);
    // Catches a polygon so large that all its edges pass outside the circle.
    if (overlap(unit, std::array{Vec2{}})) return true;
    for (std::size_t i = 0; i < unit.size(); ++i) {
        const Vec2 from = unit[i];
        const Vec2 edge = unit[(i + 1) % unit.size()] - from;
        const double length = dot(edge, edge);
        // How far along the edge the point nearest the centre lies, clamped to stay on the edge.
        // From (2, -1) along (0, 4) it is 4 / 16 = 0.25, giving (2, 0), which is outside. A single
        // corner makes an edge of length 0, where the division must be avoided.
        const double share = length == 0 ? 0 : std::clamp(-dot(from, edge) / length, 0.0, 1.0);
        const Vec2 nearest = from + edge * share;
        if (dot(nearest, nearest) <= 1) return true;
    }
    return false;
}

}  // namespace engine
