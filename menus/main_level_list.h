#pragma once

#include "menus/level_chooser.h"

namespace sudsworth {

/// The main level list: all levels in number order, two to a row.
class LevelScreenScrollNew final : public LevelChooser {
public:
    static ScenePtr createScene() { return Scene::holding<LevelScreenScrollNew>(); }

    LevelScreenScrollNew();

private:
    void addList();
    bool onTouchBegan(const Touch& touch) override;

    Sprite* MoreGames_Btn = nullptr;
    Sprite* Video_Btn = nullptr;
};

}  // namespace sudsworth
