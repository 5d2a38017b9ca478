/*
 * Passes the area's picture, which must not be null, to reachesDirt.
 */
#include "levels/bath_dishes_pool/dirt_area.h"

namespace sudsworth {

bool worksOn(const Sprite& tool, const DirtArea& area) {
    return reachesDirt(tool, *area.dirt);
}

}  // namespace sudsworth
