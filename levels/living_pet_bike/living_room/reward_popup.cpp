/*
 * Builds the popup once, out of sight, and then just opens and closes it. The dim backdrop is
 * moved in and out of view, while the view with the buttons grows from scale 0 and shrinks back to
 * it.
 */
#include "levels/living_pet_bike/living_room/reward_popup.h"

#include "levels/living_pet_bike/living_room/pulse.h"

namespace sudsworth {
namespace {

// Off the screen, so that the shut popup's backdrop covers no part of the room.
constexpr Vec2 kDimParked{5120, 3840};

Action hopToScale(Seconds time, double scale) {
    return together(scaleTo(time, scale), jumpBy(time, {0, 0}, 100));
}

}  // namespace

RewardPopup::RewardPopup(const Button::Callback& onButton)
    : Reward_Dim_Btn(add<Button>("Blackscreen_bg_uvvum.png")), Reward_View(add<Layer>()) {
    Reward_Dim_Btn->setUp(kDimParked, {.opacity = 0});
    Reward_View->setScale(0);
    Reward_View->addSprite("QE_popup.png", kScreenCentre);

    auto* Watch_Btn = Reward_View->add<Button>("QE_watch_button.png", onButton);
    Watch_Btn->setUp({506, 228}, {.tag = kWatchTag});
    Watch_Btn->run(beckoning());
    auto* Cancel_Btn = Reward_View->add<Button>("QE_cancel_button.png", onButton);
    Cancel_Btn->setUp({746, 528}, {.tag = kCancelTag});
}

void RewardPopup::open() {
    Reward_Dim_Btn->setPosition(kScreenCentre);
    Reward_Dim_Btn->run(fadeIn(0.2s));
    Reward_View->run(sequence(delay(0.2s), hopToScale(0.3s, 1)));
}

void RewardPopup::close() {
    Reward_Dim_Btn->run(sequence(delay(0.2s), fadeOut(0.1s), moveTo(0s, kDimParked)));
    // An opening that is still under way would outlast the closing, and leave the popup up.
    Reward_View->stopAllActions();
    // Stopping a hop halfway leaves the view above its place, and the next hop would start from
    // there.
    Reward_View->setPosition({0, 0});
    Reward_View->run(hopToScale(0.2s, 0));
}

}  // namespace sudsworth
