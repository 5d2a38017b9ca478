#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// A part of a picture that the picture itself singles out: an ellipse (a circle, if round) or a box.
struct Mark {
    enum class Shape { Ellipse, Box };

    Shape shape = Shape::Box;
    /// The ellipse's box, or the box itself, in the picture's own space (design units, y up, from its
    /// bottom-left corner). It may reach past the picture's edges.
    Rect bounds{};

    bool contains(Vec2 point) const;
    friend bool operator==(const Mark&, const Mark&) = default;
};

/// A mark where a node puts it: `place` carries the picture's space into another, such as a parent's or the
/// screen. Under rotation or uneven scale an ellipse stays an ellipse and a box becomes a parallelogram.
struct PlacedMark {
    Mark mark;
    Affine place;

    Vec2 centre() const { return place(mark.bounds.centre()); }
    /// Exact, also for a flipped or turned mark; false for a flat one.
    bool contains(Vec2 point) const;
    /// The smallest axis-aligned box around it.
    Rect hull() const;
    /// Whether it overlaps `box` at all, edges included.
    bool meets(const Rect& box) const;
    /// Whether it overlaps the convex polygon of `corners` (in order, either way round) at all, edges
    /// included.
    bool meets(std::span<const Vec2> corners) const;
    /// Points on its edge, in order: the box's four corners, or `count` points of the ellipse.
    std::vector<Vec2> outline(int count = 32) const;
};

}  // namespace engine
