#pragma once

#include "menus/level_chooser.h"

namespace sudsworth {

/// All levels in a grid of three columns, with the promotion buttons down the left.
class LevelGridScreen : public LevelChooser {
protected:
    /// The least-played level takes the first of the `slots`.
    explicit LevelGridScreen(const Slots& slots);

private:
    bool onTouchBegan(const Touch& touch) override;
    void tapMoreGames();

    /// Doubles as the tap guard of the more-games button, which is deaf while this runs a delay.
    Sprite* Bg_Sprite = nullptr;
    Sprite* MoreGames_Btn = nullptr;
    Sprite* Video_Btn = nullptr;
    Sprite* Share_Btn = nullptr;
};

/// The play-more popup, pushed over a level.
class PlayArea_NewScreen final : public LevelGridScreen {
public:
    static ScenePtr createScene() { return Scene::holding<PlayArea_NewScreen>(); }

    PlayArea_NewScreen();

private:
    void CloseButton_OnButtonClick();
};

/// The same grid as a run's first menu. There is nothing to go back to, so it has no close button.
class UnLockNewLevelScreen final : public LevelGridScreen {
public:
    static ScenePtr createScene() { return Scene::holding<UnLockNewLevelScreen>(); }

    UnLockNewLevelScreen();
};

}  // namespace sudsworth
