#pragma once

#include "app/prelude.h"
#include "engine/nodes/button.h"

namespace sudsworth {

/// Offers a video in return for the locked designs. While it is open, nothing behind it can be touched.
class RewardPopup final : public Node {
public:
    static constexpr int kWatchTag = 1;
    static constexpr int kCancelTag = 2;

    /// Both buttons report to `onButton`.
    explicit RewardPopup(const Button::Callback& onButton);

    void open();
    void close();

private:
    Button* Reward_Dim_Btn;
    Layer* Reward_View;
};

}  // namespace sudsworth
