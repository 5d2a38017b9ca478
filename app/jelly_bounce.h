#pragma once

#include "app/prelude.h"

namespace sudsworth {

/// A squash and stretch that ends at scale 1.
inline Action jellyBounce() {
    return sequence(scaleTo(0.1s, {0.8, 1}), scaleTo(0.1s, {1, 0.8}), scaleTo(0.1s, 1),
                    scaleTo(0.1s, {1.1, 0.9}), scaleTo(0.1s, {0.9, 1}), scaleTo(0.1s, 1));
}

}  // namespace sudsworth
