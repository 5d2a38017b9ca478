package com.sdk.quorvel;

import com.sudsworth.Calls;
import java.util.function.Supplier;

/** Stands in for the ad SDK. */
public final class QuorvelBridge {
    /** What every query answers. */
    public static volatile Supplier<String> answer = () -> "YES";

    public static String isIconLoaded() { Calls.note(); return answer.get(); }
    public static String isLoadinterstitialAd() { Calls.note(); return answer.get(); }
    public static String bannerHeight() { Calls.note(); return answer.get(); }
    public static void bannerAdTop() { Calls.note(); }
    public static void hideBanner() { Calls.note(); }
    public static void interstitialAd() { Calls.note(); }
    public static void showRectangleBanner(int position) { Calls.note(position); }
    public static void rectangleBannerHide() { Calls.note(); }
    public static void showIconAd(int left, int top, int width, int height) { Calls.note(left, top, width, height); }
    public static void ShowAlertAD() { Calls.note(); }
    public static void moreApps() { Calls.note(); }
    public static void RewardVideoAD() { Calls.note(); }
}
