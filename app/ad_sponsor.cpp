/*
 * Each function makes one call on the host's activity, named by class path, method name and JNI
 * signature. Nothing is kept between calls, and only `isOpenFromList` looks at the answer.
 */
#include "app/ad_sponsor.h"

#include <array>
#include <utility>

#include "app/prelude.h"

namespace sudsworth {
namespace {

constexpr const char* kActivity = "com/sudsworth/GameActivity";

void tell(const char* method) {
    host().call({kActivity, method, "()V"}, {});
}

}  // namespace

void AdSponsor::shareGame() {
    tell("shareLink");
}

void AdSponsor::setFirebaseEvent(std::string name) {
    host().call({kActivity, "firebaseEvent", "(Ljava/lang/String;)V"},
                std::array{HostValue(std::move(name))});
}

void AdSponsor::RateGame() {
    tell("Review_Popup");
}

void AdSponsor::AppOpenMethod() {
    tell("AppOpenMethod");
}

void AdSponsor::showVideoSponsorAds() {
    tell("showVideoSponsorAdsMethod");
}

std::optional<int> AdSponsor::isOpenFromList() {
    const auto answer = host().call({kActivity, "isOpenFromList", "()I"}, {});
    // No answer and an answer of another type both become nullopt, so the caller can keep its own
    // default.
    if (!answer || !std::holds_alternative<int>(*answer)) return std::nullopt;
    return std::get<int>(*answer);
}

}  // namespace sudsworth
