#pragma once

#include "app/prelude.h"

namespace sudsworth {

/// The title screen. Its play button leads to the main level list.
class MainScreen final : public Layer {
public:
    static ScenePtr createScene() { return Scene::holding<MainScreen>(); }

    MainScreen();

private:
    void makeEntrance();
    bool onTouchBegan(const Touch& touch) override;

    Sprite* MoreGames_Btn = nullptr;
    Sprite* Video_Btn = nullptr;
    Sprite* Play_Btn = nullptr;
    Sprite* Title_Sprite = nullptr;
    Sprite* Share_Btn = nullptr;
};

}  // namespace sudsworth
