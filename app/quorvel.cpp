/*
 * Turns ad requests into calls on one Java bridge class, and its text answers into C++ values.
 * Plain commands go through `tell` and queries through `ask`, while calls with arguments spell out
 * their own signature. The reward listener is kept in shared state, where the reward events look
 * it up.
 */
#include "app/quorvel.h"

#include <array>
#include <sstream>
#include <string>

#include "app/shared_state.h"

namespace sudsworth {
namespace {

constexpr const char* kBridge = "com/sdk/quorvel/QuorvelBridge";

void tell(const char* method) {
    host().call({kBridge, method, "()V"}, {});
}

/// Empty if the method is missing or answers null.
std::string ask(const char* method) {
    const auto answer = host().call({kBridge, method, "()Ljava/lang/String;"}, {});
    if (!answer || !std::holds_alternative<std::string>(*answer)) return {};
    return std::get<std::string>(*answer);
}

}  // namespace

bool Quorvel::isIconADLoaded() {
    // Only the exact text "YES" counts, so the empty string that `ask` gives on failure reads as
    // not loaded.
    return ask("isIconLoaded") == "YES";
}

bool Quorvel::isInterstitalADLoaded() {
    return ask("isLoadinterstitialAd") == "YES";
}

int Quorvel::getBannerHeight() {
    int height = 0;
    // The height arrives as text. Empty or non-numeric text gives 0, and reading stops after the
    // leading digits, so "90px" gives 90.
    std::istringstream(ask("bannerHeight")) >> height;
    return height;
}

void Quorvel::showBannerAdsTop() {
    tell("bannerAdTop");
}

void Quorvel::hideBannerAds() {
    tell("hideBanner");
}

void Quorvel::showInterstitialAds() {
    tell("interstitialAd");
}

void Quorvel::showRectangleBanner(rectangleBannerPostion position) {
    host().call({kBridge, "showRectangleBanner", "(I)V"}, std::array{HostValue(static_cast<int>(position))});
}

void Quorvel::hideRectangleBanner() {
    tell("rectangleBannerHide");
}

void Quorvel::showIconAd(float x, float y, float width, float height) {
    // The SDK counts whole device pixels from the screen's top-left corner.
    const Size frame = director().frameSize();
    // Each axis has its own factor, since the design is stretched to the frame: on a frame 2048
    // wide, 100 units across become 200 pixels. The cast drops any fraction.
    const auto across = [&](double units) {
        return static_cast<int>(units * frame.width / kDesignSize.width);
    };
    const auto down = [&](double units) {
        return static_cast<int>(units * frame.height / kDesignSize.height);
    };
    // x and y are the box's centre with y pointing up, while the SDK wants the left and top edges.
    // With y 700 and height 100 the top edge lies 768 - 700 - 50 = 18 units down.
    const std::array<HostValue, 4> box{across(x - width / 2), down(kDesignSize.height - y - height / 2),
                                       across(width), down(height)};
    host().call({kBridge, "showIconAd", "(IIII)V"}, box);
}

void Quorvel::hideIconAd() {
    // Hiding is done by asking for a box of zero width and height.
    showIconAd(0, 0, 0, 0);
}

void Quorvel::ShowOverlayAD() {
    tell("ShowAlertAD");
}

void Quorvel::showMoreApps() {
    tell("moreApps");
}

void Quorvel::showRewardAds() {
    tell("RewardVideoAD");
}

void Quorvel::setQuorvelRewardListener(QuorvelRewardListener* listener) {
    // Only the pointer is stored, without ownership, and a new listener replaces the one before.
    quorvelRewardListener = listener;
}

void Quorvel::removeQuorvelRewardListener() {
    quorvelRewardListener = nullptr;
}

}  // namespace sudsworth
