package com.sudsworth;

import com.sdk.quorvel.QuorvelRewardedAdmob;
import java.util.concurrent.FutureTask;

/** Runs the shipped library as a host would. Arguments: the library, the assets folder, a data folder. */
final class LibraryTest {
    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);

        FutureTask<String> visit = new FutureTask<>(() -> {
            try {
                String atLaunch = Calls.arrived.take();
                QuorvelRewardedAdmob.reportEverything();
                String afterTheBoxHasOpened = Calls.arrived.take();
                return atLaunch + " " + afterTheBoxHasOpened;
            } finally {
                GameActivity.quitGame();
            }
        });
        Thread visitor = new Thread(visit);
        visitor.setDaemon(true);
        visitor.start();
        GameActivity.runGame(arguments[1], arguments[2], false);

        assert visit.get().equals("isOpenFromList[] isLoadinterstitialAd[]") : visit.get();
    }
}
