#include "engine/core/shape.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

Rect Shape::cellBox(int column, int row, Size size) const {
    const double left = column * cell;
    const double top = size.height - row * cell;
    return {left, std::max(0.0, top - cell), std::min(size.width, left + cell), top};
}

bool PlacedShape::meets(const PlacedMark& end) const {
    if (shape == nullptr || shape->cell <= 0) return false;
    const std::optional<Affine> back = place.inverse();
    if (!back) return false;
    // The mark brought into the picture's space, where the cells are plain boxes.
    const PlacedMark local{end.mark, *back * end.place};
    const Rect reach = local.hull().overlap(Rect::of(size));
    if (reach.right < reach.left || reach.top < reach.bottom) return false;  // apart; edges touching meet
    const double cell = shape->cell;
    const auto clampColumn = [&](double x) {
        return std::clamp(static_cast<int>(std::floor(x / cell)), 0, shape->columns - 1);
    };
    const auto clampRow = [&](double y) {
        return std::clamp(static_cast<int>(std::floor((size.height - y) / cell)), 0, shape->rows - 1);
    };
    const int firstColumn = clampColumn(reach.left);
    const int lastColumn = clampColumn(reach.right);
    const int firstRow = clampRow(reach.top);
    const int lastRow = clampRow(reach.bottom);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            if (shape->isFilled(column, row) && local.meets(shape->cellBox(column, row, size))) return true;
        }
    }
    return false;
}

bool PlacedShape::contains(Vec2 point) const {
    if (shape == nullptr || shape->cell <= 0) return false;
    const std::optional<Affine> back = place.inverse();
    if (!back) return false;
    const Vec2 local = (*back)(point);
    if (!Rect::of(size).contains(local)) return false;
    const auto column = static_cast<int>(std::floor(local.x / shape->cell));
    const auto row = static_cast<int>(std::floor((size.height - local.y) / shape->cell));
    // A point on the picture's far edges belongs to the last cell.
    return shape->isFilled(std::min(column, shape->columns - 1), std::min(row, shape->rows - 1));
}

}  // namespace engine
