/*
 * Runs two timers: one counts the percentage, and the other looks every second for an interstitial
 * and speeds up the count once there is one.
 */
#include "menus/start_up_loader.h"

#include "app/quorvel.h"
#include "app/saved_keys.h"

namespace sudsworth {
namespace {

constexpr const char* kStep = "progress_done";
constexpr const char* kPoll = "AdLoad";

}  // namespace

void StartUpLoader::progressbar_fill_start() {
    stepEvery(0.6s);
    schedule(kPoll, 1s, [this] { AdLoad(); });
}

void StartUpLoader::stepEvery(Seconds interval) {
    schedule(kStep, interval, [this] { progress_done(); });
}

// An ad found by the poll at 2 s, with 3 % counted, leaves 97 steps of 0.05 s, or 4.85 s.
void StartUpLoader::AdLoad() {
    if (!Quorvel::isInterstitalADLoaded()) return;
    unschedule(kPoll);
    stepEvery(0.05s);
}

void StartUpLoader::progress_done() {
    showProgress(++percent_);
    if (percent_ < 100) return;
    // Both timers end before `onLoaded`, so that it is called once.
    unschedule(kPoll);
    unschedule(kStep);
    recordCompletedStartUp();
    onLoaded();
}

}  // namespace sudsworth
