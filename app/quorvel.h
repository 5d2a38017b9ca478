#pragma once

namespace sudsworth {

/// Hears, on the engine thread, what became of a rewarded video.
class QuorvelRewardListener {
public:
    virtual void onRewardAdLoaded() {}
    virtual void onRewardAdFailedToLoad() {}
    virtual void onUserEarnedReward() {}

protected:
    ~QuorvelRewardListener() = default;
};

/// The bridge to the ad SDK. A call that the SDK lacks does nothing; a query then answers false or 0.
class Quorvel {
public:
    /// The SDK's code for where the rectangle banner goes. The game uses one place only.
    enum class rectangleBannerPostion { BesideLevelList = 4 };

    Quorvel() = delete;

    static bool isIconADLoaded();
    static bool isInterstitalADLoaded();
    /// In device pixels; 0 without a banner.
    static int getBannerHeight();

    static void showBannerAdsTop();
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    /// In a box centred on (x, y), all in design units.
    static void showIconAd(float x, float y, float width, float height);
    static void hideIconAd();
    static void ShowOverlayAD();
    static void showMoreApps();

    /// The outcome reaches the listener later: see reward_events.h.
    static void showRewardAds();
    /// There is one listener at most. It must be removed before it is destroyed.
    static void setQuorvelRewardListener(QuorvelRewardListener* listener);
    static void removeQuorvelRewardListener();
};

}  // namespace sudsworth
