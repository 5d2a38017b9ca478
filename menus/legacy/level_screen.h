#pragma once

#include <array>

#include "app/shared_state.h"
#include "engine/nodes/scroll_view.h"

namespace sudsworth {

/// An older level list, on a strip that scrolls sideways. Nothing opens it.
class Level_Screen final : public Layer {
public:
    static ScenePtr createScene() { return Scene::holding<Level_Screen>(); }

    Level_Screen();

private:
    void addStrip();
    void placeStrip();
    void addButtons();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void goHome();
    void pick(int level);

    ScrollView* strip_ = nullptr;
    std::array<Sprite*, MaxLevel> pictures_{};
    ParticleSystem* stars_ = nullptr;
    Sprite* home_ = nullptr;
    Sprite* moreGames_ = nullptr;
    Sprite* video_ = nullptr;
};

}  // namespace sudsworth
