/*
 * Carries each report about a rewarded video to the engine thread and there hands it to the
 * current listener.
 */
#include "app/reward_events.h"

#include "app/quorvel.h"
#include "app/shared_state.h"

namespace sudsworth {
namespace {

void notify(void (QuorvelRewardListener::*event)()) {
    // The pointer is read when the event runs, so a listener removed after posting is not called.
    if (quorvelRewardListener != nullptr) (quorvelRewardListener->*event)();
}

}  // namespace

void postRewardLoaded() {
    postToEngineThread([] {
        // Set before the listener is told, so its handler already sees the new value, and set even
        // if nobody listens.
        LockManage = true;
        notify(&QuorvelRewardListener::onRewardAdLoaded);
    });
}

void postRewardFailed() {
    postToEngineThread([] { notify(&QuorvelRewardListener::onRewardAdFailedToLoad); });
}

void postRewardEarned() {
    postToEngineThread([] { notify(&QuorvelRewardListener::onUserEarnedReward); });
}

}  // namespace sudsworth
