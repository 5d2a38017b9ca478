#pragma once

#include <optional>

#include "app/prelude.h"
#include "engine/nodes/progress_timer.h"

namespace sudsworth {

/// An upright frame holding a bar that fills from the bottom while a tool works.
class ProgressPanel : public Sprite {
public:
    /// The bar is centred in the frame unless `barPosition` says otherwise.
    ProgressPanel(const std::string& frame, const std::string& bar, std::optional<Vec2> barPosition = {})
        : Sprite(frame), bar_(add<ProgressTimer>(bar, ProgressTimer::Fill::Upward)) {
        bar_->setPosition(barPosition.value_or(size().centre()));
    }

    float percentage() const { return bar_->percentage(); }
    void advance(double step) { bar_->addPercentage(step); }
    void fill() { bar_->setPercentage(100); }
    void empty() { bar_->setPercentage(0); }

private:
    ProgressTimer* bar_;
};

}  // namespace sudsworth
