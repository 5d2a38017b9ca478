/*
 * Shows a picture of dirt through an inverted stencil, so that whatever wipe draws there becomes a
 * hole in the dirt, while countPointsUnder separately strikes off the check points that decide
 * when the work is done.
 */
#include "levels/study_laundry_toys/study_room/rub_off_surface.h"

namespace sudsworth {
namespace {

constexpr int kCheckPoints = 70;
constexpr int kPointsNeeded = 61;

}  // namespace

RubOffSurface::RubOffSurface(const Layout& layout)
    : dust_(addSprite(layout.picture, layout.centre)), blade_(layout.blade) {
    setInverted(true);
    const double reach = layout.pointSize / 2;
    for (int i = 0; i < kCheckPoints; ++i) {
        const int column = i % layout.columns;
        const int row = i / layout.columns;
        const Vec2 point = layout.firstPoint + Vec2{column * layout.spacing.x, -row * layout.spacing.y};
        check_points.push_back({point.x - reach, point.y - reach, point.x + reach, point.y + reach});
    }
}

void RubOffSurface::wipe(Vec2 from, Vec2 to) {
    const double distance = (from - to).length();
    // With no movement the distance is 0 and the loop doesn't run, so nothing is divided by zero.
    for (int step = 0; step < distance; ++step) {  // one outline a unit leaves no gaps
        const Vec2 point = to + (from - to) * (step / distance);
        stencil().drawRect(point + Vec2{blade_.left, blade_.bottom}, point + Vec2{blade_.right, blade_.top});
    }
}

int RubOffSurface::countPointsUnder(const Node& tip) {
    const Rect box = tip.boundingBox();
    return static_cast<int>(
        std::erase_if(check_points, [&](const Rect& point) { return point.intersects(box); }));
}

bool RubOffSurface::isClean() const {
    // Clean with nine points left: 70 - 9 = 61.
    return kCheckPoints - std::ssize(check_points) >= kPointsNeeded;
}

void RubOffSurface::clearAway() {
    // Both steps are needed: an empty stencil hides everything only when it isn't inverted.
    // Inverted, it would bring all the dirt back.
    stencil().clear();
    setInverted(false);
}

}  // namespace sudsworth
