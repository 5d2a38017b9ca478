#pragma once

// What the ad SDK reports about a rewarded video. Any thread may call these. The event is handled on the
// engine thread at the next frame, and goes to whoever is the reward listener then.

namespace sudsworth {

void postRewardLoaded();
void postRewardFailed();
void postRewardEarned();

}  // namespace sudsworth
