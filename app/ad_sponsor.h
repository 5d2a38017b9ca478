#pragma once

#include <optional>
#include <string>

namespace sudsworth {

/// The bridge to the host activity. A call that the host lacks does nothing.
class AdSponsor {
public:
    AdSponsor() = delete;

    static void shareGame();
    static void setFirebaseEvent(std::string name);
    /// The review prompt.
    static void RateGame();
    /// The app-open ad.
    static void AppOpenMethod();
    static void showVideoSponsorAds();
    /// How the app was opened, if the host says.
    static std::optional<int> isOpenFromList();
};

}  // namespace sudsworth
