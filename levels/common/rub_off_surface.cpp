#include "levels/common/rub_off_surface.h"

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
}

void RubOffSurface::wipe(Vec2 from, Vec2 to) {
    const double distance = (from - to).length();
    for (int step = 0; step < distance; ++step) {  // one stamp a unit leaves no gaps
        stamp_(stencil(), to + (from - to) * (step / distance));
    }
}

int RubOffSurface::countPointsUnder(const Node& tip) {
    const Rect box = tip.boundingBox();
    return static_cast<int>(
        std::erase_if(check_points, [&](const Rect& point) { return point.intersects(box); }));
}

void RubOffSurface::clearAway() {
    stencil().clear();
    setInverted(false);
}

}  // namespace sudsworth
