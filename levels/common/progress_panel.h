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
        : Sprite(frame), progress_bar(add<ProgressTimer>(bar, ProgressTimer::Fill::Upward)) {
        progress_bar->setPosition(barPosition.value_or(size().centre()));
    }

    float percentage() const { return progress_bar->percentage(); }
    void advance(double step) { progress_bar->addPercentage(step); }
    void fill() { progress_bar->setPercentage(100); }
    void empty() { progress_bar->setPercentage(0); }

private:
    ProgressTimer* progress_bar;
};

}  // namespace sudsworth
