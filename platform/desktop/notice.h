#pragma once

#include <string>

#include "engine/core/time.h"
#include "engine/draw/draw_list.h"

namespace platform {

/// A line that the host lays over the game for a moment. It takes no touches.
class Notice {
public:
    /// In place of any earlier one.
    void show(std::string line);
    void advance(engine::Seconds time) { left_ -= time; }
    bool isShowing() const { return left_ > engine::Seconds::zero(); }

    /// `frame` with the notice on top.
    engine::DrawList over(engine::DrawList frame) const;

private:
    engine::Text text_;
    engine::Seconds left_{};
};

}  // namespace platform
