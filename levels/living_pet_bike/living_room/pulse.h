#pragma once

#include "app/prelude.h"

namespace sudsworth {

/// The endless pulse of a button that wants to be pressed.
inline Action beckoning() {
    return forever(scaleTo(0.5s, 0.9), scaleTo(0.5s, 1));
}

}  // namespace sudsworth
