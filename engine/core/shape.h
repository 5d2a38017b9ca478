#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/convex.h"
#include "engine/core/geometry.h"
#include "engine/core/mark.h"

namespace engine {

/// Where a picture is drawn, as a coarse grid of square cells laid over it from its top-left corner: a cell
/// is filled where enough of its pixels are opaque to be seen. The build derives it from the pixels, so a
/// tool can be tested against what a child sees rather than against the picture's whole box.
struct Shape {
    /// A cell's side, in design units.
    double cell = 0;
    int columns = 0;
    int rows = 0;
    /// Row by row from the top, left to right; 1 for a filled cell.
    std::vector<std::uint8_t> filled;

    bool isFilled(int column, int row) const {
        return column >= 0 && row >= 0 && column < columns && row < rows &&
               filled[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(column)] != 0;
    }
    /// How many cells it has.
    std::size_t cellCount() const {
        return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    }
    /// The cell's box in the picture's space (design units, y up from its bottom-left corner), clipped to
    /// `size`, the picture's size.
    Rect cellBox(int column, int row, Size size) const;
    /// The part of the picture that `marks` (in its space) single out: a copy in which only the filled cells
    /// whose middle lies in one of them stay filled (and, for a mark smaller than a cell, the cell around its
    /// middle).
    Shape partIn(std::span<const Mark> marks, Size size) const;
    /// A picture of `size` drawn all over, in cells of `cell` units: for one that the build gave no shape.
    static Shape whole(Size size, double cell);
    friend bool operator==(const Shape&, const Shape&) = default;
};

/// A shape where a node puts it: `place` carries the picture's space into another, such as the screen.
struct PlacedShape {
    const Shape* shape = nullptr;
    /// The picture's size, which clips the cells at its right and bottom edges.
    Size size;
    Affine place;

    /// Whether the mark, placed in the same space, overlaps a filled cell, edges included. With `within`, a
    /// box of that space, only the part of the shape inside it counts: what of a picture can be seen, say.
    bool meets(const PlacedMark& end, const std::optional<Rect>& within = std::nullopt) const;
    /// Whether `point`, in the same space, lies in a filled cell.
    bool contains(Vec2 point) const;
    /// Whether the two shapes, placed in the same space, overlap anywhere, edges included: whether some
    /// filled cell of one overlaps a filled cell of the other, however each is scaled, turned or flipped.
    /// With `within`, only their parts inside that box count.
    bool overlaps(const PlacedShape& other, const std::optional<Rect>& within = std::nullopt) const;
    /// The middle of each filled cell where it is placed (of its box there), in the order of the cells.
    /// With `within`, each is cut to that box first, and those outside it are left out.
    std::vector<Vec2> middles(const std::optional<Rect>& within = std::nullopt) const;
};

}  // namespace engine
