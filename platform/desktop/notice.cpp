/*
 * Holds one line of text and a countdown, and appends the text to a frame at an opacity and height
 * set by the time left.
 */
#include "platform/desktop/notice.h"

#include <algorithm>

namespace platform {
namespace {

constexpr engine::Seconds kStay{2.5};
constexpr engine::Seconds kFade{0.25};
constexpr engine::Color kOutline{46, 52, 96};

}  // namespace

void Notice::show(std::string line) {
    text_ = {std::move(line), {.font = "arial.ttf", .size = 34, .outlineWidth = 6, .outlineColor = kOutline}};
    left_ = kStay;
}

engine::DrawList Notice::over(engine::DrawList frame) const {
    // Climbs from 0 to 1 in the first quarter second and drops back in the last: with 2.4 s left,
    // min(2.4, 0.1) / 0.25 is 0.4. A spent countdown clamps to 0.
    const double strength = std::clamp(std::min(left_, kStay - left_) / kFade, 0.0, 1.0);
    frame.items.push_back({.content = engine::TextDraw{&text_, {0.5, 0.5}},
                           .toScreen = engine::Affine::placing({frame.screen.width / 2, 40 + 16 * strength}),
                           .opacity = static_cast<std::uint8_t>(engine::kOpaque * strength)});
    return frame;
}

}  // namespace platform
