#pragma once

#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "menus/start_up_loader.h"

namespace sudsworth {

/// The first screen of every run: a box opens, the title flies out of it, and a bar fills.
class LandscapeTaveliLoadingScreen final : public StartUpLoader {
public:
    static ScenePtr createScene() { return Scene::holding<LandscapeTaveliLoadingScreen>(); }

    LandscapeTaveliLoadingScreen();

private:
    void addBar();
    void addBox();
    void startLoading();
    void showProgress(int percent) override;
    void onLoaded() override;

    Sprite* title_ = nullptr;
    Sprite* barFrame_ = nullptr;
    ProgressTimer* bar_ = nullptr;
    Label* percentLabel_ = nullptr;
    Sprite* loadingSprite_ = nullptr;
    SoundId openSound_ = kNoSound;
};

}  // namespace sudsworth
