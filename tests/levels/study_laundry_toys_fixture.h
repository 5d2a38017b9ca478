#pragma once

#include <optional>

#include "tests/levels/level_fixture.h"

namespace sudsworth::test {

/// Where the finger that holds `tool` must go for the tool's working end to lie on `target`. The tool must
/// already follow the finger.
inline Vec2 fingerToWork(Game& game, const Sprite& tool, Vec2 target) {
    const std::optional<PlacedMark> end = tool.markOnScreen();
    return end ? target - (end->centre() - game.fingers().at(0)) : target;
}

}  // namespace sudsworth::test
