/*
 * Draws a share of the sprite's picture, by shrinking the rectangle taken from it or, for a radial
 * timer, by passing on a sweep of 0 to 1.
 */
#include "engine/nodes/progress_timer.h"

#include <algorithm>

#include "engine/draw/painter.h"

namespace engine {

void ProgressTimer::setPercentage(double percentage) {
    percentage_ = std::clamp(static_cast<float>(percentage), 0.0F, 100.0F);
}

void ProgressTimer::draw(const Painter& painter) const {
    const double share = percentage_ / 100.0;
    PictureDraw content{&picture(), Rect::of(size())};
    switch (fill_) {
        // At 25 percent, a picture 200 wide keeps its left 50.
        case Fill::Rightward: content.part.right *= share; break;
        case Fill::Upward: content.part.top *= share; break;
        case Fill::Radial: content.sweep = share; break;
    }
    painter.picture(content, {}, color(), opacity());
}

}  // namespace engine
