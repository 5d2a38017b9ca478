#include "engine/core/shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Whether two boxes are apart: edges that touch meet.
bool apart(const Rect& box) {
    return box.right < box.left || box.top < box.bottom;
}

/// The cells that `reach`, a box of the picture's space, covers; the caller has clipped it to the picture.
struct Cells {
    int firstColumn, lastColumn, firstRow, lastRow;

    Cells(const Shape& shape, Size size, const Rect& reach) {
        const auto column = [&](double x) {
            return std::clamp(static_cast<int>(std::floor(x / shape.cell)), 0, shape.columns - 1);
        };
        const auto row = [&](double y) {
            return std::clamp(static_cast<int>(std::floor((size.height - y) / shape.cell)), 0,
                              shape.rows - 1);
        };
        firstColumn = column(reach.left);
        lastColumn = column(reach.right);
        firstRow = row(reach.top);
        lastRow = row(reach.bottom);
    }

    /// Calls `visit` with each filled cell's box until it returns true; whether one did.
    template <class Visit>
    bool any(const Shape& shape, Size size, Visit visit) const {
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                if (shape.isFilled(column, row) && visit(shape.cellBox(column, row, size))) return true;
            }
        }
        return false;
    }
};

bool isUsable(const Shape* shape) {
    return shape != nullptr && shape->cell > 0 && shape->columns > 0 && shape->rows > 0;
}

}  // namespace

Rect Shape::cellBox(int column, int row, Size size) const {
    const double left = column * cell;
    const double top = size.height - row * cell;
    return {left, std::max(0.0, top - cell), std::min(size.width, left + cell), top};
}

Shape Shape::partIn(std::span<const Mark> marks, Size size) const {
    Shape part = *this;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!isFilled(column, row)) continue;
            // A cell belongs to a mark whose inside holds its middle; a mark smaller than a cell keeps at
            // least the cell around its own middle.
            const Rect box = cellBox(column, row, size);
            const bool marked = std::ranges::any_of(marks, [&](const Mark& mark) {
                return mark.contains(box.centre()) || box.contains(mark.bounds.centre());
            });
            if (!marked)
                part.filled[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                            static_cast<std::size_t>(column)] = 0;
        }
    }
    return part;
}

Shape Shape::whole(Size size, double cell) {
    const int columns = std::max(1, static_cast<int>(std::ceil(size.width / cell)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.height / cell)));
    return {cell, columns, rows,
            std::vector<std::uint8_t>(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 1)};
}

bool PlacedShape::meets(const PlacedMark& end, const std::optional<Rect>& within) const {
    if (!isUsable(shape)) return false;
    const std::optional<Affine> back = place.inverse();
    if (!back) return false;
    Rect reach = end.hull();
    if (within) reach = reach.overlap(*within);
    if (apart(reach)) return false;
    const Rect local = back->hull(reach).overlap(Rect::of(size));
    if (apart(local)) return false;
    const Cells cells(*shape, size, local);
    if (!within) {
        // The mark brought into the picture's space, where the cells are plain boxes.
        const PlacedMark mark{end.mark, *back * end.place};
        return cells.any(*shape, size, [&](const Rect& cell) { return mark.meets(cell); });
    }
    return cells.any(*shape, size,
                     [&](const Rect& cell) { return end.meets(clipped(cornersOf(cell, place), *within)); });
}

bool PlacedShape::contains(Vec2 point) const {
    if (!isUsable(shape)) return false;
    const std::optional<Affine> back = place.inverse();
    if (!back) return false;
    const Vec2 local = (*back)(point);
    if (!Rect::of(size).contains(local)) return false;
    const auto column = static_cast<int>(std::floor(local.x / shape->cell));
    const auto row = static_cast<int>(std::floor((size.height - local.y) / shape->cell));
    // A point on the picture's far edges belongs to the last cell.
    return shape->isFilled(std::min(column, shape->columns - 1), std::min(row, shape->rows - 1));
}

bool PlacedShape::overlaps(const PlacedShape& other, const std::optional<Rect>& within) const {
    if (!isUsable(shape) || !isUsable(other.shape)) return false;
    const std::optional<Affine> back = place.inverse();
    const std::optional<Affine> otherBack = other.place.inverse();
    if (!back || !otherBack) return false;
    // Where both can be: only the cells of this shape there need a look.
    Rect area = place.hull(Rect::of(size)).overlap(other.place.hull(Rect::of(other.size)));
    if (within) area = area.overlap(*within);
    if (apart(area)) return false;
    const Rect local = back->hull(area).overlap(Rect::of(size));
    if (apart(local)) return false;
    return Cells(*shape, size, local).any(*shape, size, [&](const Rect& cell) {
        Convex placed = cornersOf(cell, place);
        if (within) placed = clipped(placed, *within);
        if (placed.empty() || !hullOf(placed).intersects(area)) return false;
        // The cell brought into the other picture's space, against the other's cells beneath it.
        const Convex there = mapped(placed, *otherBack);
        const Rect reach = hullOf(there).overlap(Rect::of(other.size));
        if (apart(reach)) return false;
        return Cells(*other.shape, other.size, reach)
            .any(*other.shape, other.size,
                 [&](const Rect& otherCell) { return overlap(there, cornersOf(otherCell)); });
    });
}

std::vector<Vec2> PlacedShape::middles(const std::optional<Rect>& within) const {
    std::vector<Vec2> found;
    if (!isUsable(shape)) return found;
    Cells(*shape, size, Rect::of(size)).any(*shape, size, [&](const Rect& cell) {
        const std::array<Vec2, 4> corners{place({cell.left, cell.bottom}), place({cell.right, cell.bottom}),
                                          place({cell.right, cell.top}), place({cell.left, cell.top})};
        const Rect placed = hullOf(corners);
        // Most cells lie wholly inside the box; only those across its edge are cut.
        if (!within || placed.overlap(*within) == placed) {
            found.push_back(placed.centre());
        } else if (const Convex seen = clipped(corners, *within); !seen.empty()) {
            found.push_back(hullOf(seen).centre());
        }
        return false;
    });
    return found;
}

}  // namespace engine
