#include "platform/desktop/desktop_host.h"

namespace platform {

std::optional<engine::HostValue> DesktopHost::call(const engine::HostMethod& method,
                                                   std::span<const engine::HostValue> /*arguments*/) {
    const std::string_view name = method.name;
    // The loading screen waits up to a minute for an interstitial to be ready.
    if (name == "isLoadinterstitialAd") return "YES";
    if (name == "isIconLoaded") return "NO";
    if (name == "bannerHeight") return "0";
    if (name == "isOpenFromList") return 0;

    if (name == "moreApps") notice_.show("More games are not available here");
    if (name == "showVideoSponsorAdsMethod") notice_.show("Videos are not available here");
    if (name == "shareLink") notice_.show("Sharing is not available here");
    return engine::HostValue{};
}

}  // namespace platform
