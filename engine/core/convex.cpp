#include "engine/core/convex.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

/// The lowest and highest of the corners along `axis`.
std::pair<double, double> spread(std::span<const Vec2> corners, Vec2 axis) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Vec2 corner : corners) {
        low = std::min(low, dot(corner, axis));
        high = std::max(high, dot(corner, axis));
    }
    return {low, high};
}

/// Whether the line of some edge of `edges` parts the two.
bool partedByAnEdgeOf(std::span<const Vec2> edges, std::span<const Vec2> a, std::span<const Vec2> b) {
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Vec2 edge = edges[(i + 1) % edges.size()] - edges[i];
        if (edge == Vec2{}) continue;
        const Vec2 normal{-edge.y, edge.x};
        const auto [low, high] = spread(a, normal);
        const auto [otherLow, otherHigh] = spread(b, normal);
        if (high < otherLow || otherHigh < low) return true;
    }
    return false;
}

/// Keeps what lies on the inner side of one edge of a box: where `inside` holds, cutting where `cut` says.
template <class Inside, class Cut>
Convex keep(std::span<const Vec2> shape, Inside inside, Cut cut) {
    Convex kept;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 from = shape[i];
        const Vec2 to = shape[(i + 1) % shape.size()];
        if (inside(from)) kept.push_back(from);
        if (inside(from) != inside(to)) kept.push_back(cut(from, to));
    }
    return kept;
}

}  // namespace

Convex cornersOf(const Rect& box, const Affine& place) {
    return {place({box.left, box.bottom}), place({box.right, box.bottom}), place({box.right, box.top}),
            place({box.left, box.top})};
}

Convex mapped(std::span<const Vec2> corners, const Affine& place) {
    Convex result;
    result.reserve(corners.size());
    for (const Vec2 corner : corners) result.push_back(place(corner));
    return result;
}

Convex clipped(std::span<const Vec2> shape, const Rect& box) {
    if (shape.size() == 1) return box.contains(shape[0]) ? Convex{shape[0]} : Convex{};
    const auto atX = [](double x) {
        return [x](Vec2 from, Vec2 to) {
            return Vec2{x, from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x)};
        };
    };
    const auto atY = [](double y) {
        return [y](Vec2 from, Vec2 to) {
            return Vec2{from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), y};
        };
    };
    Convex result(shape.begin(), shape.end());
    result = keep(
        result, [&](Vec2 p) { return p.x >= box.left; }, atX(box.left));
    result = keep(
        result, [&](Vec2 p) { return p.x <= box.right; }, atX(box.right));
    result = keep(
        result, [&](Vec2 p) { return p.y >= box.bottom; }, atY(box.bottom));
    result = keep(
        result, [&](Vec2 p) { return p.y <= box.top; }, atY(box.top));
    return result;
}

bool overlap(std::span<const Vec2> a, std::span<const Vec2> b) {
    if (a.empty() || b.empty() || !hullOf(a).intersects(hullOf(b))) return false;
    // Two convex shapes meet unless the line of some edge of either parts them; the hulls stand for the
    // edges of a point or of a segment that runs along an axis.
    return !partedByAnEdgeOf(a, a, b) && !partedByAnEdgeOf(b, a, b);
}

Rect hullOf(std::span<const Vec2> corners) {
    if (corners.empty()) return {};
    Rect hull{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2 corner : corners) {
        hull = {std::min(hull.left, corner.x), std::min(hull.bottom, corner.y),
                std::max(hull.right, corner.x), std::max(hull.top, corner.y)};
    }
    return hull;
}

}  // namespace engine
