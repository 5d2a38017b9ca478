#pragma once

// Everything that outlives a screen, apart from the saved keys. For the engine thread only.

#include <array>

#include "app/prelude.h"

namespace sudsworth {

class coin_panal;
class QuorvelRewardListener;

inline constexpr int MaxLevel = 12;
/// The level being played or about to open, from 1; 0 until one is chosen.
inline int LEVEL_NO = 0;
/// How often each level has been started, by level number.
inline std::array<int, 40> LevelValue{};

/// The background music.
inline SoundId soundbg = kNoSound;
/// The host's answer to how the app was opened.
inline int UnistallSelect = 0;
/// The review prompt may be offered: this is not the first run.
inline bool RateUsManage = false;
/// A rewarded video has loaded in this run, so there is a way to unlock designs.
inline bool LockManage = false;
inline QuorvelRewardListener* quorvelRewardListener = nullptr;

/// Until when a word of praise is being spoken, on the game's clock.
inline Ticks PraiseSpokenUntil{};

/// The screen at start-up, in device pixels.
inline Size ResolutionSize;
inline float Device_Resosultion_Height = 0;
/// The centre of the current menu's icon ad.
inline float StoreiconadX = 0;
inline float StoreiconadY = 0;
/// Where the legacy level strip was scrolled to when a level was last picked on it; 0 if none was.
inline float ScrollLevelPosX = 0;

// Each level's coin panel. One dangles once its level has gone, so only that level may read it.
inline coin_panal* LeavingRoomCleaningCoin = nullptr;
inline coin_panal* coin_panal_StudyRoomView = nullptr;
inline coin_panal* Coin_Bathroom_Cleaning = nullptr;
inline coin_panal* CoinPanal_LaundryView = nullptr;
inline coin_panal* CoinPanalToyCleanRoomView = nullptr;
inline coin_panal* Coin_Utensils_View = nullptr;
inline coin_panal* coinpanal_KCV = nullptr;
inline coin_panal* KitchanClean_PopupCoin = nullptr;
inline coin_panal* coin_BRV = nullptr;
inline coin_panal* coin_RC = nullptr;
inline coin_panal* Coin_PoolCleaning_View = nullptr;
inline coin_panal* PetHouseCleaningCoin = nullptr;
inline coin_panal* BikeCleaningViewCoin = nullptr;

/// Gives all of the above the values of a new process.
void resetSharedState();

}  // namespace sudsworth
