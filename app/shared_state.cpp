/*
 * Puts the shared globals back to their starting values, so that nothing carries over from an
 * earlier game in the same process. A variable added to the header needs a line here too.
 */
#include "app/shared_state.h"

namespace sudsworth {

void resetSharedState() {
    LEVEL_NO = 0;
    LevelValue = {};
    soundbg = kNoSound;
    UnistallSelect = 0;
    RateUsManage = false;
    LockManage = false;
    quorvelRewardListener = nullptr;
    ResolutionSize = {};
    Device_Resosultion_Height = 0;
    StoreiconadX = 0;
    StoreiconadY = 0;
    ScrollLevelPosX = 0;
    PraiseSpokenUntil = {};

    // The panels are not owned here, so the pointers are cleared and nothing is deleted.
    LeavingRoomCleaningCoin = nullptr;
    coin_panal_StudyRoomView = nullptr;
    Coin_Bathroom_Cleaning = nullptr;
    CoinPanal_LaundryView = nullptr;
    CoinPanalToyCleanRoomView = nullptr;
    Coin_Utensils_View = nullptr;
    coinpanal_KCV = nullptr;
    KitchanClean_PopupCoin = nullptr;
    coin_BRV = nullptr;
    coin_RC = nullptr;
    Coin_PoolCleaning_View = nullptr;
    PetHouseCleaningCoin = nullptr;
    BikeCleaningViewCoin = nullptr;
}

}  // namespace sudsworth
