#pragma once

// Convex polygons, for telling whether two drawn or marked parts overlap once each is placed where its node
// puts it: under rotation or uneven scale a box becomes a parallelogram, and cut by another box it stays
// convex.

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// A convex polygon's corners in order, either way round. Empty for nothing at all; one or two corners for a
/// point or a segment.
using Convex = std::vector<Vec2>;

/// The corners of `box`, mapped by `place`.
Convex cornersOf(const Rect& box, const Affine& place = {});
/// Every corner mapped by `place`.
Convex mapped(std::span<const Vec2> corners, const Affine& place);
/// The part of `shape` inside `box`, edges included; empty if none of it is.
Convex clipped(std::span<const Vec2> shape, const Rect& box);
/// Whether the two overlap at all, edges included; never for an empty one.
bool overlap(std::span<const Vec2> a, std::span<const Vec2> b);
/// The smallest axis-aligned box around the corners; empty ones give an empty box.
Rect hullOf(std::span<const Vec2> corners);

}  // namespace engine
