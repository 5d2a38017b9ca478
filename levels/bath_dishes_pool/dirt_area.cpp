#include "levels/bath_dishes_pool/dirt_area.h"

#include <algorithm>

namespace sudsworth {

bool worksOn(const Sprite& tool, const DirtArea& area) {
    const std::optional<PlacedMark> end = workingEnd(tool);
    if (!end || !end->meets(area.dirt->screenBox())) return false;
    if (area.shape == nullptr) return true;

    const double cell = area.shape->cell;
    const Size size = area.dirt->size();
    const Affine toScreen = area.dirt->toScreen();
    std::string_view rows = area.shape->rows;
    if (rows.starts_with('\n')) rows.remove_prefix(1);
    for (double top = size.height; !rows.empty() && top > 0; top -= cell) {
        const std::string_view row = rows.substr(0, rows.find('\n'));
        rows.remove_prefix(std::min(rows.size(), row.size() + 1));
        for (std::size_t i = 0; i < row.size(); ++i) {
            const double left = static_cast<double>(i) * cell;
            if (row[i] != '#' || left >= size.width) continue;
            const Rect box{left, std::max(0.0, top - cell), std::min(size.width, left + cell), top};
            if (end->meets(toScreen.hull(box))) return true;
        }
    }
    return false;
}

}  // namespace sudsworth
