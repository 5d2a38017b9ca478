#include "levels/common/level.h"

#include "app/analytics.h"
#include "app/application_frame.h"
#include "app/quorvel.h"
#include "menus/coin_panal.h"

namespace sudsworth {

Level::Level(const Identity& identity) : coinPanel_(add<coin_panal>()) {
    coinPanel_->setZ(identity.coinPanelZ);
    identity.coinPanel = coinPanel_;
    viewScale(*this);
    Quorvel::removeQuorvelRewardListener();
    reportScreen(identity.screenName);
    listenToTouches(identity.touches);
}

void Level::playThrottled(const RubSound& rubSound, Node& throttle) {
    if (!throttle.isIdle()) return;
    loop_sound_id = audio().play(rubSound.file);
    throttle.run(delay(rubSound.length));
}

void Level::offerNextLevel() {
    coinPanel_->Enter_Next_Btn();
}

void Level::follow(const Touch& touch) {
    finger_ = touch.point;
    fingerBefore_ = touch.previous;
    touch_point = fromScreen(touch.point);
    touch_before = fromScreen(touch.previous);
}

bool Level::onTouchBegan(const Touch& touch) {
    follow(touch);
    if (!isBusy()) {
        takingFinger_ = touch.finger;
        touchBegan();
    }
    return true;
}

void Level::onTouchMoved(const Touch& touch) {
    follow(touch);
    touchMoved();
}

void Level::onTouchEnded(const Touch& touch) {
    follow(touch);
    touchEnded();
}

// The dispatcher cancels a touch that the host gave up on, and one whose end finds a popup over the level.
// Either way the finger has gone, so the level lets go of what it held with its own release: the tool goes
// home with its sound and its loop stops, rather than hanging in the air until the next touch. A touch that
// began while the level was busy took nothing, so its cancel leaves alone what another finger holds.
void Level::onTouchCancelled(const Touch& touch) {
    if (touch.finger == takingFinger_) onTouchEnded(touch);
}

}  // namespace sudsworth
