package com.sdk.quorvel;

/** Stands in for the ad SDK's rewarded videos. */
public final class QuorvelRewardedAdmob {
    private static native void QuorvelOnRewardADLoaded();
    private static native void QuorvelOnRewardAdFailedToLoad();
    private static native void QuorvelOnUserEarnedReward();

    /** Reports a failure, a load and a reward from a thread of its own. */
    public static void reportEverything() throws InterruptedException {
        Thread sdkThread = new Thread(() -> {
            QuorvelOnRewardAdFailedToLoad();
            QuorvelOnRewardADLoaded();
            QuorvelOnUserEarnedReward();
        });
        sdkThread.start();
        sdkThread.join();
    }
}
