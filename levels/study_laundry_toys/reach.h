#pragma once

#include <algorithm>

#include "app/prelude.h"

namespace sudsworth {

/// The part of a box that is on the screen.
inline Rect onScreen(const Rect& box) {
    return {std::max(box.left, 0.0), std::max(box.bottom, 0.0), std::min(box.right, kDesignSize.width),
            std::min(box.top, kDesignSize.height)};
}

}  // namespace sudsworth
