#pragma once

#include <array>

#include "engine/nodes/label.h"
#include "engine/nodes/progress_timer.h"
#include "menus/level_chooser.h"

namespace sudsworth {

/// Follows a finished level. It opens `LEVEL_NO` when its bar is full, unless the child picks a level first.
class LoadingScreen_Complete final : public LevelChooser {
public:
    static ScenePtr createScene() { return Scene::holding<LoadingScreen_Complete>(); }

    LoadingScreen_Complete();

private:
    void addBar();
    void addLoadingPictures();
    void progressbar_fill_start();
    void progress_done();
    void finishLoading();
    bool onTouchBegan(const Touch& touch) override;
    void tapMoreGames();

    Sprite* MoreGames_Btn = nullptr;
    Sprite* Video_Btn = nullptr;
    ProgressTimer* Bar_Timer = nullptr;
    Label* Percent_Label = nullptr;
    std::array<Sprite*, 4> Loading_Pics{};
    bool Review_Asked = false;
};

}  // namespace sudsworth
