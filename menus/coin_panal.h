#pragma once

#include "app/prelude.h"

namespace sudsworth {

/// The strip of buttons along the top of every level, and the only way out of one. A level adds it to its
/// own layer. It swallows no touch, so a tap on a button reaches the level too.
class coin_panal final : public Layer {
public:
    /// Where the three buttons that a level may move belong.
    static constexpr Vec2 kMoreGamesSlot{130, 720};
    static constexpr Vec2 kPlayMoreSlot{215, 720};
    static constexpr Vec2 kVideoSlot{300, 720};
    /// Where the Next button lands.
    static constexpr Vec2 kNextSlot{385, 720};

    coin_panal();

    /// Flies the Next button in. A level calls this once, when its last chore is done.
    void Enter_Next_Btn();
    /// No button reacts from now on.
    void switchOff() { stopListeningToTouches(); }

    Sprite* MoreGames_Btn = nullptr;
    Sprite* PlayMore_Btn = nullptr;
    Sprite* Video_Btn = nullptr;

private:
    bool onTouchBegan(const Touch& touch) override;
    void serveButtonAt(Vec2 point);
    void acceptTap();

    Sprite* Level_Btn = nullptr;
    Sprite* Next_Btn = nullptr;
    ParticleSystem* Next_Particle = nullptr;
    /// No button reacts while this runs a delay.
    Node* Tap_Guard = nullptr;
};

}  // namespace sudsworth
