/*
 * Draws dirt through an inverted stencil, so that whatever is stamped there vanishes, and measures
 * the work separately with a list of squares. wipe only draws and countReachedAlong only removes
 * squares, so one movement of a tool needs both. The squares are kept in the node's own space and
 * taken to the screen to be compared with a tool or a finger.
 */
#include "levels/common/rub_off_surface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/convex.h"
#include "levels/common/sight.h"

namespace sudsworth {

RubOffSurface::RubOffSurface(const Layout& layout)
    : dust_(addSprite(layout.picture, layout.centre)),
      stamp_(layout.stamp),
      pointsToSpare_(layout.pointsToSpare) {
    setInverted(true);
    const double reach = layout.pointSize / 2;
    for (int i = 0; i < layout.columns * layout.rows; ++i) {
        const int column = i % layout.columns;
        const int row = i / layout.columns;
        const Vec2 point = layout.firstPoint + Vec2{column * layout.spacing.x, -row * layout.spacing.y};
        check_points.push_back({point.x - reach, point.y - reach, point.x + reach, point.y + reach});
    }
    // Where no dirt is drawn there is nothing to wipe, and nothing that a child could be asked to wipe.
    if (const std::optional<PlacedShape> drawn = dust_->shape()) {
        std::erase_if(check_points, [&](const Rect& point) { return !drawn->contains(point.centre()); });
    }
    // Counted after the erasing: squares off the dirt would otherwise pass in wipedShare as wiped
    // from the start.
    pointCount_ = check_points.size();
}

void RubOffSurface::wipe(Vec2 from, Vec2 to) {
    const double distance = (from - to).length();
    // Runs from `to` back towards `from`: a distance of 2.5 stamps at 0, 0.4 and 0.8 of the way.
    // Without any distance nothing is stamped, nor divided by zero.
    for (int step = 0; step < distance; ++step) {  // one stamp a unit leaves no gaps
        stamp_(stencil(), to + (from - to) * (step / distance));
    }
}

int RubOffSurface::countReachedAlong(const Sprite& tool, Vec2 from, Vec2 to) {
    const std::optional<PlacedMark> end = tool.isShowing() ? tool.markOnScreen() : std::nullopt;
    if (!end) return 0;
    const Affine onScreen = toScreen();
    const Rect reach = end->hull();
    const Vec2 back = from - to;
    // Steps of half the working end's size leave no point between two of them unmet.
    const double stride = std::max(std::min(reach.width(), reach.height()) / 2, 1.0);
    // A working end of 40 by 24 gives a stride of 12, so a path of 30 takes 3 steps: 4 places, 10
    // apart.
    const int steps = static_cast<int>(std::ceil(back.length() / stride));
    int counted = 0;
    for (int step = 0; step <= steps; ++step) {
        // The tool is taken to stand at `to` already, so its end is shifted back towards `from`.
        // Without a path it is tested once, in place.
        const Vec2 shift = steps == 0 ? Vec2{} : back * (static_cast<double>(step) / steps);
        const PlacedMark at{end->mark, Affine{{1, 0}, {0, 1}, shift} * end->place};
        counted += static_cast<int>(std::erase_if(
            check_points, [&](const Rect& point) { return at.meets(cornersOf(point, onScreen)); }));
    }
    return counted;
}

const Rect* RubOffSurface::leastBy(const std::function<double(Vec2)>& order) const {
    if (check_points.empty()) return nullptr;
    const Affine onScreen = toScreen();
    // The pointer leads into check_points, so it holds only until squares are next erased.
    return &*std::ranges::min_element(check_points, {},
                                      [&](const Rect& point) { return order(onScreen(point.centre())); });
}

std::optional<Vec2> RubOffSurface::farthestUnwiped(Vec2 from) const {
    const Rect* farthest = leastBy([from](Vec2 middle) { return -(middle - from).length(); });
    return farthest == nullptr ? std::nullopt : std::optional(toScreen()(farthest->centre()));
}

Vec2 RubOffSurface::firstReach(const Sprite& tool, Vec2 from, Vec2 to, Vec2 point) const {
    const Rect* target = leastBy([point](Vec2 middle) { return (middle - point).length(); });
    if (target == nullptr) return to;
    const auto corners = cornersOf(*target, toScreen());
    return sudsworth::firstReach(tool, from, to, [&](const PlacedMark& end) { return end.meets(corners); });
}

void RubOffSurface::clearAway() {
    // Both steps are needed: an empty stencil still inverted would show the whole picture again.
    // The check points stay, so isClean and wipedShare do not change.
    stencil().clear();
    setInverted(false);
}

}  // namespace sudsworth
