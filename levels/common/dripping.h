#pragma once

#include <span>

#include "app/prelude.h"

namespace sudsworth {

/// Each drop runs down to `below` its place and starts again `above` it, for ever and out of step with the
/// next.
inline void startDripping(std::span<Sprite* const> drops, double below = 20, double above = 20) {
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const Vec2 spot = drops[i]->position();
        const Action drip = forever(moveTo(2s, spot - Vec2{0, below}), delay(0.2s), hide(),
                                    moveTo(0.2s, spot + Vec2{0, above}), show());
        drops[i]->run(sequence(delay(i % 4 * 0.25s), drip));
    }
}

}  // namespace sudsworth
