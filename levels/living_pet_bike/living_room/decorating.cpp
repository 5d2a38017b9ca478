#include <limits>

#include "app/shared_state.h"
#include "levels/living_pet_bike/living_room/leaving_room_cleaning.h"

namespace sudsworth {
namespace {

/// Under this key is saved how many rewards the child has earned on a panel. One unlocks it for good.
std::string rewardsKey(DesignPanel::Kind kind) {
    return numbered("QE_ThumbButtons%d", static_cast<int>(kind));
}

}  // namespace

LeavingRoomCleaning::~LeavingRoomCleaning() {
    // A video may still pay out after the level has been left.
    if (quorvelRewardListener == this) Quorvel::removeQuorvelRewardListener();
}

void LeavingRoomCleaning::openPanel(DesignPanel::Kind kind) {
    Design_Panel->open(kind);
    Design_Panel->setLocked(LockManage && userDefaults().getInt(rewardsKey(kind)) == 0);
    busy_flag = 0;  // each design takes a touch once it has popped in
}

void LeavingRoomCleaning::touchPanel() {
    if (Design_Panel->turnPageAt(finger())) return;
    if (const auto design = Design_Panel->designAt(finger())) {
        if (Design_Panel->isLocked(*design)) return Reward_Popup->open();
        chooseDesign(*design);
    } else if (Design_Panel->isDoneAt(finger())) {
        busy_flag = 1;
        ToolOut(stage_ == Stage::ChooseCurtain ? Step::CurtainPanel : Step::LampPanel);
    }
}

void LeavingRoomCleaning::chooseDesign(std::size_t index) {
    const bool isCurtain = stage_ == Stage::ChooseCurtain;
    Sprite* furnishing = isCurtain ? Curtain : Lamp;
    const Vec2 target = isCurtain ? Vec2{930, 581} : Lamp->position();
    const std::string picture =
        numbered(isCurtain ? "QE_Use_curtailn_%d.png" : "QE_Use_lamp_%d.png", static_cast<int>(index) + 1);

    audio().play("starTouch.mp3");
    Design_Panel->choose(index, target, [this, furnishing, target, picture] {
        toolEndParticle(target);
        furnishing->setPicture(picture);
    });
}

void LeavingRoomCleaning::OnButtonClickVideoAd(Button& sender, Button::Event event) {
    if (event != Button::Event::Ended || !background_->isIdle()) return;
    background_->run(delay(1s));  // a double tap asks for one video
    audio().play("button_sound.mp3");
    Reward_Popup->close();
    if (sender.tag() != RewardPopup::kWatchTag) return;
    Quorvel::setQuorvelRewardListener(this);
    Quorvel::showRewardAds();
}

void LeavingRoomCleaning::onUserEarnedReward() {
    const std::string key = rewardsKey(Design_Panel->kind());
    const int earned = userDefaults().getInt(key);
    if (earned < std::numeric_limits<int>::max()) userDefaults().setInt(key, earned + 1);
    Design_Panel->setLocked(false);
    Quorvel::removeQuorvelRewardListener();
}

}  // namespace sudsworth
