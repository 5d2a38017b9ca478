#include "levels/common/sight.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace sudsworth {
namespace {

/// Where the picture is drawn on the screen: its shape, or for a picture without one, its whole box; with
/// `part`, only the part of it so marked, and nowhere if it marks none.
PlacedShape drawnOnScreen(const Sprite& picture, Shape& wholeBox, std::string_view part = {}) {
    if (!part.empty()) return picture.partOnScreen(part).value_or(PlacedShape{});
    if (std::optional<PlacedShape> drawn = picture.shapeOnScreen()) return *drawn;
    // One cell as large as the picture, which `cellBox` clips to its size.
    const Size size = picture.size();
    wholeBox = {std::max({size.width, size.height, 1.0}), 1, 1, {1}};
    return {&wholeBox, size, picture.toScreen()};
}

/// Whether `test` holds of where some showing picture of `thing` is drawn.
template <class Test>
bool anyDrawn(const Drawn& thing, Test test) {
    return std::ranges::any_of(thing.pictures(), [&](const Sprite* picture) {
        if (picture == nullptr || !picture->isShowing()) return false;
        Shape wholeBox;
        return test(drawnOnScreen(*picture, wholeBox, thing.part()));
    });
}

/// The middles, where they are placed, of the filled cells that can be seen and whose eight neighbours can
/// be seen too: a finger a little off one of them is still on the thing.
std::vector<Vec2> innerMiddles(const PlacedShape& drawn) {
    const Shape& shape = *drawn.shape;
    if (shape.filled.size() != shape.cellCount()) return {};
    const auto at = [&](int column, int row) {
        return (static_cast<std::size_t>(row) * static_cast<std::size_t>(shape.columns)) +
               static_cast<std::size_t>(column);
    };
    std::vector<std::optional<Vec2>> seen(shape.cellCount());
    for (int row = 0; row < shape.rows; ++row) {
        for (int column = 0; column < shape.columns; ++column) {
            if (!shape.isFilled(column, row)) continue;
            const Vec2 middle = drawn.place(shape.cellBox(column, row, drawn.size).centre());
            if (kInSight.contains(middle)) seen[at(column, row)] = middle;
        }
    }
    const auto isInner = [&](int column, int row) {
        for (int x = column - 1; x <= column + 1; ++x) {
            for (int y = row - 1; y <= row + 1; ++y) {
                if (x < 0 || y < 0 || x >= shape.columns || y >= shape.rows || !seen[at(x, y)]) return false;
            }
        }
        return true;
    };
    std::vector<Vec2> found;
    for (int row = 1; row + 1 < shape.rows; ++row) {
        for (int column = 1; column + 1 < shape.columns; ++column) {
            if (isInner(column, row)) found.push_back(*seen[at(column, row)]);
        }
    }
    return found;
}

std::optional<PlacedMark> workingEndOf(const Sprite& tool) {
    return tool.isShowing() ? tool.markOnScreen() : std::nullopt;
}

}  // namespace

bool reachesDirt(const Sprite& tool, const Drawn& dirt) {
    const std::optional<PlacedMark> end = workingEndOf(tool);
    return end && anyDrawn(dirt, [&](const PlacedShape& drawn) { return drawn.meets(*end, kInSight); });
}

bool landsOn(const Sprite& piece, Vec2 finger, const Drawn& target) {
    if (fingerOn(finger, target)) return true;
    if (!piece.isShowing()) return false;
    Shape pieceBox;
    const PlacedShape drawnPiece = drawnOnScreen(piece, pieceBox);
    return anyDrawn(target, [&](const PlacedShape& drawn) { return drawnPiece.overlaps(drawn, kInSight); });
}

bool fingerOn(Vec2 finger, const Drawn& thing) {
    return kInSight.contains(finger) &&
           anyDrawn(thing, [&](const PlacedShape& drawn) { return drawn.contains(finger); });
}

std::optional<std::size_t> pieceTaken(const ToDoList& pieces, Vec2 finger,
                                      const std::optional<Drawn>& handsOut) {
    if (const auto touched = pieces.firstLeft([&](const Sprite& piece) { return fingerOn(finger, piece); })) {
        return touched;
    }
    return handsOut && fingerOn(finger, *handsOut) ? pieces.firstLeft() : std::nullopt;
}

bool poursOn(const Sprite& tool, const Drawn& target) {
    const std::optional<PlacedMark> spout = workingEndOf(tool);
    if (!spout) return false;
    const Rect over = spout->hull();
    const PlacedMark fall{{Mark::Shape::Box, {over.left, kInSight.bottom, over.right, over.top}}, {}};
    return anyDrawn(target, [&](const PlacedShape& drawn) { return drawn.meets(fall, kInSight); });
}

std::optional<Vec2> spotOn(const Drawn& thing) {
    std::vector<Vec2> middles;
    std::vector<Vec2> inner;
    anyDrawn(thing, [&](const PlacedShape& drawn) {
        std::ranges::copy(drawn.middles(kInSight), std::back_inserter(middles));
        std::ranges::copy(innerMiddles(drawn), std::back_inserter(inner));
        return false;
    });
    if (middles.empty()) return std::nullopt;
    const Vec2 middle = hullOf(middles).centre();
    const auto nearest = [&](const std::vector<Vec2>& spots) {
        return *std::ranges::min_element(spots, {},
                                         [&](Vec2 spot) { return (spot - middle).squaredLength(); });
    };
    // A spot at the rim of what is drawn, such as the inner edge of a ring, is missed by a finger a little
    // off it: moved in by as much as a fingertip, to a cell with drawn cells all round, it is not. A thing
    // that is thin there keeps its spot.
    constexpr double kFingertip = 16;
    const Vec2 spot = nearest(middles);
    std::erase_if(inner, [&](Vec2 each) { return (each - spot).length() > kFingertip; });
    return inner.empty() ? spot : nearest(inner);
}

Vec2 firstReach(const Sprite& tool, Vec2 from, Vec2 to, const Drawn& target) {
    return firstReach(tool, from, to, [&](const PlacedMark& end) {
        return anyDrawn(target, [&](const PlacedShape& drawn) { return drawn.meets(end, kInSight); });
    });
}

Vec2 firstReach(const Sprite& tool, Vec2 from, Vec2 to, const std::function<bool(const PlacedMark&)>& meets) {
    // Steps of this many units along the way, so that the end found is as near as a finger can tell.
    constexpr double kStep = 2;
    const std::optional<PlacedMark> end = tool.markOnScreen();
    if (!end || tool.parent() == nullptr) return to;
    // The tool follows the finger, and its working end moves with it.
    const Vec2 held = tool.parent()->toScreen()(tool.position());
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from).length() / kStep)));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 finger = from + (to - from) * (static_cast<double>(i) / steps);
        PlacedMark there = *end;
        there.place.origin = there.place.origin + (finger - held);
        if (meets(there)) return finger;
    }
    return to;
}

Vec2 holdFor(const Sprite& tool, Vec2 target) {
    const std::optional<PlacedMark> end = tool.mark();
    return end ? target - (end->centre() - tool.position()) : target;
}

}  // namespace sudsworth
