package com.sdk.quorvel;

import java.util.concurrent.FutureTask;

/** Stands in for the ad SDK's rewarded videos. */
public final class QuorvelRewardedAdmob {
    private static native void QuorvelOnRewardADLoaded();
    private static native void QuorvelOnRewardAdFailedToLoad();
    private static native void QuorvelOnUserEarnedReward();

    /** Reports a failure, a load and a reward from a thread of its own, and throws what that thread threw. */
    public static void reportEverything() throws Exception {
        FutureTask<Void> report = new FutureTask<>(() -> {
            QuorvelOnRewardAdFailedToLoad();
            QuorvelOnRewardADLoaded();
            QuorvelOnUserEarnedReward();
            return null;
        });
        Thread sdkThread = new Thread(report);
        sdkThread.start();
        report.get();
    }
}
