package com.sudsworth;

import com.sdk.quorvel.QuorvelBridge;
import com.sdk.quorvel.QuorvelRewardedAdmob;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Supplier;

/** Works the bridges through probe.cpp. Argument: the probe library. */
final class BridgeTest {
    /** Makes every request of both bridges, `rounds` times without returning to Java. */
    private static native void requestEverything(int rounds);
    /** The answers to the four queries. The suffixes are added to each class's and each method's name. */
    private static native String askEverything(String classSuffix, String methodSuffix);
    /** The same, but each query is first made with the suffixes and then again without. */
    private static native String askEachAfterAMiss(String classSuffix, String methodSuffix);
    /** Runs one frame on the calling thread, and returns what the reward listener has heard in it. */
    private static native String rewardsHeardInNextFrame();

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        everyCallArrives();
        badAnswersFallBack();
        missingClassesAndMethodsFallBack();
        rewardsCrossToTheEngineThread();
        requestEverything(100);  // the JVM warns of a pile of local references
    }

    private static void everyCallArrives() {
        requestEverything(1);
        expect("icon 1, interstitial 1, banner 0, launch 2", askEverything("", ""));
        expect(List.of("shareLink[]", "firebaseEvent[WhatsappClick]", "Review_Popup[]", "AppOpenMethod[]",
                       "showVideoSponsorAdsMethod[]", "bannerAdTop[]", "hideBanner[]", "interstitialAd[]",
                       "showRectangleBanner[4]", "rectangleBannerHide[]", "showIconAd[65, 56, 187, 140]",
                       "showIconAd[0, 1080, 0, 0]", "ShowAlertAD[]", "moreApps[]", "RewardVideoAD[]",
                       "isIconLoaded[]", "isLoadinterstitialAd[]", "bannerHeight[]", "isOpenFromList[]"),
               new ArrayList<>(Calls.arrived));

        QuorvelBridge.answer = () -> "90";
        expect("icon 0, interstitial 0, banner 90, launch 2", askEverything("", ""));
    }

    private static void badAnswersFallBack() {
        List<Supplier<String>> answers =
            List.of(() -> null, () -> "YES\0", () -> "\ud800\u00e9?", () -> { throw new IllegalStateException(); });
        for (Supplier<String> answer : answers) {
            QuorvelBridge.answer = answer;
            expect("icon 0, interstitial 0, banner 0, launch 2", askEverything("", ""));
        }
    }

    private static void missingClassesAndMethodsFallBack() {
        QuorvelBridge.answer = () -> "YES";
        expect("icon 0, interstitial 0, banner 0, launch 0", askEverything("Gone", ""));
        expect("icon 0, interstitial 0, banner 0, launch 0", askEverything("", "Gone"));
        expect("icon 1, interstitial 1, banner 0, launch 2", askEachAfterAMiss("Gone", ""));
        expect("icon 1, interstitial 1, banner 0, launch 2", askEachAfterAMiss("", "Gone"));
    }

    private static void rewardsCrossToTheEngineThread() throws Exception {
        QuorvelRewardedAdmob.reportEverything();
        expect("failed loaded earned ", rewardsHeardInNextFrame());
    }

    private static void expect(Object expected, Object actual) {
        assert expected.equals(actual) : "expected " + expected + ", got " + actual;
    }
}
