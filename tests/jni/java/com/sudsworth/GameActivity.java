package com.sudsworth;

/** Stands in for the host activity. */
public final class GameActivity {
    static native void runGame(String assets, String data, boolean fullscreen);
    static native void quitGame();

    public static void shareLink() { Calls.note(); }
    public static void firebaseEvent(String name) { Calls.note(name); }
    public static void Review_Popup() { Calls.note(); }
    public static void AppOpenMethod() { Calls.note(); }
    public static void showVideoSponsorAdsMethod() { Calls.note(); }
    public static int isOpenFromList() { Calls.note(); return 2; }
}
