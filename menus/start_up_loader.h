#pragma once

#include "app/prelude.h"

namespace sudsworth {

/// A screen that counts to 100 % while the ad SDK loads: in a minute, or in five seconds once an
/// interstitial is ready.
class StartUpLoader : public Layer {
protected:
    void progressbar_fill_start();

    virtual void showProgress(int percent) = 0;
    virtual void onLoaded() = 0;

private:
    void stepEvery(Seconds interval);
    void AdLoad();
    void progress_done();

    int percent_ = 0;
};

}  // namespace sudsworth
