// The native side of BridgeTest.java. Linked with the library's own entry points, it reaches the bridge
// calls that would otherwise take minutes of play.

#include <sstream>
#include <string>

#include "app/ad_sponsor.h"
#include "app/quorvel.h"
#include "engine/engine.h"
#include "platform/jni/jni_host.h"
#include "tests/support/fakes.h"

namespace {

using namespace engine;
using namespace sudsworth;

/// An engine whose host is the JVM. The suffixes make it ask for classes or methods that are not there.
class Probe final : private Host {
public:
    explicit Probe(JNIEnv& env, std::string classSuffix = {}, std::string methodSuffix = {})
        : java_(env), classSuffix_(std::move(classSuffix)), methodSuffix_(std::move(methodSuffix)) {}

    void step() { engine_.step(); }
    void addSuffixes(std::string classSuffix, std::string methodSuffix) {
        classSuffix_ = std::move(classSuffix);
        methodSuffix_ = std::move(methodSuffix);
    }

private:
    std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue> arguments) override {
        const std::string classPath = method.classPath + classSuffix_;
        const std::string name = method.name + methodSuffix_;
        return java_.call({classPath.c_str(), name.c_str(), method.signature}, arguments);
    }

    platform::JniHost java_;
    std::string classSuffix_;
    std::string methodSuffix_;
    test::Recording recording_;
    test::FixedView view_{{1920, 1080}};
    test::RecordingAudio audio_{recording_};
    test::MemoryStorage storage_;
    test::RecordingAnalytics analytics_{recording_};
    Engine engine_{{view_, audio_, storage_, *this, analytics_}, "", 1};
};

struct RewardLog final : QuorvelRewardListener {
    void onRewardAdLoaded() override { heard += "loaded "; }
    void onRewardAdFailedToLoad() override { heard += "failed "; }
    void onUserEarnedReward() override { heard += "earned "; }

    std::string heard;
};

/// The answers to the four queries, each made through `ask`.
template <typename Ask>
std::string answers(const Ask& ask) {
    std::ostringstream text;
    text << "icon " << ask(Quorvel::isIconADLoaded) << ", interstitial "
         << ask(Quorvel::isInterstitalADLoaded) << ", banner " << ask(Quorvel::getBannerHeight) << ", launch "
         << ask([] { return AdSponsor::isOpenFromList().value_or(0); });
    return text.str();
}

void requestEverything() {
    AdSponsor::shareGame();
    AdSponsor::setFirebaseEvent("WhatsappClick");
    AdSponsor::RateGame();
    AdSponsor::AppOpenMethod();
    AdSponsor::showVideoSponsorAds();
    Quorvel::showBannerAdsTop();
    Quorvel::hideBannerAds();
    Quorvel::showInterstitialAds();
    Quorvel::showRectangleBanner(Quorvel::rectangleBannerPostion::BesideLevelList);
    Quorvel::hideRectangleBanner();
    Quorvel::showIconAd(85, 678, 100, 100);
    Quorvel::hideIconAd();
    Quorvel::ShowOverlayAD();
    Quorvel::showMoreApps();
    Quorvel::showRewardAds();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_sudsworth_BridgeTest_requestEverything(JNIEnv* env, jclass /*test*/,
                                                                       jint rounds) {
    Probe probe(*env);
    for (int round = 0; round < rounds; ++round) requestEverything();
}

JNIEXPORT jstring JNICALL Java_com_sudsworth_BridgeTest_askEverything(JNIEnv* env, jclass /*test*/,
                                                                      jstring classSuffix,
                                                                      jstring methodSuffix) {
    Probe probe(*env, platform::toText(*env, classSuffix), platform::toText(*env, methodSuffix));
    const std::string text = answers([](const auto& query) { return query(); });
    return env->NewStringUTF(text.c_str());
}

// A failed look-up must leave nothing behind that spoils the next call.
JNIEXPORT jstring JNICALL Java_com_sudsworth_BridgeTest_askEachAfterAMiss(JNIEnv* env, jclass /*test*/,
                                                                          jstring classSuffix,
                                                                          jstring methodSuffix) {
    Probe probe(*env);
    const std::string missingClass = platform::toText(*env, classSuffix);
    const std::string missingMethod = platform::toText(*env, methodSuffix);
    const std::string text = answers([&](const auto& query) {
        probe.addSuffixes(missingClass, missingMethod);
        query();
        probe.addSuffixes({}, {});
        return query();
    });
    return env->NewStringUTF(text.c_str());
}

// The listener exists only here, so it can hear only events that have waited for this frame.
JNIEXPORT jstring JNICALL Java_com_sudsworth_BridgeTest_rewardsHeardInNextFrame(JNIEnv* env,
                                                                                jclass /*test*/) {
    Probe probe(*env);
    RewardLog log;
    Quorvel::setQuorvelRewardListener(&log);
    probe.step();
    Quorvel::removeQuorvelRewardListener();
    return env->NewStringUTF(log.heard.c_str());
}

}  // extern "C"
