#pragma once

#include "engine/nodes/progress_timer.h"
#include "menus/start_up_loader.h"

namespace sudsworth {

/// An older start-up screen, which always leads to the home screen. Nothing opens it.
class lodingscreen final : public StartUpLoader {
public:
    static ScenePtr createScene() { return Scene::holding<lodingscreen>(); }

    lodingscreen();

private:
    void showProgress(int percent) override;
    void onLoaded() override;
    bool onTouchBegan(const Touch& touch) override;

    ProgressTimer* bar_ = nullptr;
    // Both lie below the screen.
    Sprite* moreGames_ = nullptr;
    Sprite* play_ = nullptr;
};

}  // namespace sudsworth
