#pragma once

#include "engine/nodes/sprite.h"

namespace engine {

/// A picture of which only a percentage shows.
class ProgressTimer : public Sprite {
public:
    /// A bar grows from the left or from the bottom; a radial timer clockwise from twelve o'clock.
    enum class Fill { Rightward, Upward, Radial };

    ProgressTimer(const std::string& picture, Fill fill) : Sprite(picture), fill_(fill) {}

    float percentage() const { return percentage_; }
    /// Kept as a float within 0..100.
    void setPercentage(double percentage);
    void addPercentage(double step) { setPercentage(static_cast<double>(percentage_) + step); }

private:
    void draw(const Painter& painter) const override;

    Fill fill_;
    float percentage_ = 0;
};

}  // namespace engine
