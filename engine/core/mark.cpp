#include "engine/core/mark.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// The lowest and highest of the points along `axis`.
std::pair<double, double> spread(const std::vector<Vec2>& points, Vec2 axis) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Vec2 point : points) {
        low = std::min(low, dot(point, axis));
        high = std::max(high, dot(point, axis));
    }
    return {low, high};
}

}  // namespace

bool Mark::contains(Vec2 point) const {
    if (shape == Shape::Box) return bounds.contains(point);
    const Vec2 centre = bounds.centre();
    const double across = (point.x - centre.x) / (bounds.width() / 2);
    const double up = (point.y - centre.y) / (bounds.height() / 2);
    return across * across + up * up <= 1;
}

bool PlacedMark::contains(Vec2 point) const {
    const std::optional<Affine> back = place.inverse();
    return back && mark.contains((*back)(point));
}

Rect PlacedMark::hull() const {
    if (mark.shape == Mark::Shape::Box) return place.hull(mark.bounds);
    // The ellipse's half-axes as mapped; each way, the hull reaches as far as both together can.
    const Vec2 across = place.xAxis * (mark.bounds.width() / 2);
    const Vec2 up = place.yAxis * (mark.bounds.height() / 2);
    const Vec2 middle = centre();
    const double halfWidth = std::hypot(across.x, up.x);
    const double halfHeight = std::hypot(across.y, up.y);
    return {middle.x - halfWidth, middle.y - halfHeight, middle.x + halfWidth, middle.y + halfHeight};
}

std::vector<Vec2> PlacedMark::outline(int count) const {
    const Rect& box = mark.bounds;
    if (mark.shape == Mark::Shape::Box) {
        return {place({box.left, box.bottom}), place({box.right, box.bottom}), place({box.right, box.top}),
                place({box.left, box.top})};
    }
    std::vector<Vec2> points;
    const Vec2 middle = box.centre();
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        points.push_back(place(
            {middle.x + std::cos(angle) * box.width() / 2, middle.y + std::sin(angle) * box.height() / 2}));
    }
    return points;
}

bool PlacedMark::meets(const Rect& box) const {
    if (!hull().intersects(box)) return false;
    if (mark.shape == Mark::Shape::Ellipse) {
        // The point of the box nearest the ellipse's centre, in the picture's space, decides.
        const std::optional<Affine> back = place.inverse();
        if (!back) return false;
        if (box.contains(centre())) return true;
        const std::vector<Vec2> corners{
            {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Along each edge of the box, mapped into the space where the ellipse is a unit circle.
            const Vec2 middle = mark.bounds.centre();
            const auto unit = [&](Vec2 point) {
                const Vec2 local = (*back)(point);
                return Vec2{(local.x - middle.x) / (mark.bounds.width() / 2),
                            (local.y - middle.y) / (mark.bounds.height() / 2)};
            };
            const Vec2 from = unit(corners[i]);
            const Vec2 to = unit(corners[(i + 1) % corners.size()]);
            const Vec2 edge = to - from;
            const double length = dot(edge, edge);
            const double share = length == 0 ? 0 : std::clamp(-dot(from, edge) / length, 0.0, 1.0);
            const Vec2 nearest = from + edge * share;
            if (dot(nearest, nearest) <= 1) return true;
        }
        return false;
    }
    // Two convex shapes meet unless some edge's normal parts them; the box's normals are the hull test above.
    const std::vector<Vec2> corners = outline();
    const std::vector<Vec2> boxCorners{
        {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}, {box.left, box.top}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
        const Vec2 normal{-edge.y, edge.x};
        const auto [low, high] = spread(corners, normal);
        const auto [boxLow, boxHigh] = spread(boxCorners, normal);
        if (high < boxLow || boxHigh < low) return false;
    }
    return true;
}

}  // namespace engine
