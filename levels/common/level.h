#pragma once

#include <array>
#include <string>

#include "app/prelude.h"
#include "levels/common/sight.h"

namespace sudsworth {

class coin_panal;

/// A sound that rubbing keeps going: it starts again only once `length` has passed.
struct RubSound {
    const char* file;
    Seconds length;
};

/// What all levels have in common: the top strip, the banner squeeze, and one touch point.
///
/// Every touch is claimed, even while the level is busy, and fingers are not told apart. That is what keeps
/// a child from getting stuck: if the end of a touch is lost, the next touch moves and releases the held
/// tool. A touch that is cancelled, or that ends while a popup covers the level, lets go as a lift does.
class Level : public Layer {
public:
    /// While a tool is held or a script plays, no touch can pick anything up.
    bool isBusy() const { return busy_flag != 0; }

protected:
    struct Identity {
        /// As reported to the analytics service.
        const char* screenName;
        /// The global that is to point at this level's coin panel.
        coin_panal*& coinPanel;
        int coinPanelZ;
        Touches touches;
    };

    explicit Level(const Identity& identity);

    // `touch_point` is up to date in all three.
    /// Only while the level is not busy.
    virtual void touchBegan() = 0;
    virtual void touchMoved() = 0;
    virtual void touchEnded() = 0;

    /// One sprite a spot. A "%d" in the picture's name counts them from 1.
    template <std::size_t Count>
    std::array<Sprite*, Count> addNumbered(const std::string& picture, const std::array<Vec2, Count>& spots,
                                           const Setup& setup = {}) {
        return addNumberedTo(*this, picture, spots, setup);
    }
    template <std::size_t Count>
    static std::array<Sprite*, Count> addNumberedTo(Node& parent, const std::string& picture,
                                                    const std::array<Vec2, Count>& spots,
                                                    const Setup& setup = {}) {
        std::array<Sprite*, Count> sprites{};
        for (std::size_t i = 0; i < Count; ++i) {
            sprites[i] = parent.addSprite(numbered(picture, static_cast<int>(i) + 1), spots[i], setup);
        }
        return sprites;
    }

    /// Whether the finger is on the thing where it is drawn and can be seen: the one test of a tap or a
    /// pick-up (see `fingerOn`).
    bool fingerIsOn(const Drawn& thing) const { return fingerOn(finger_, thing); }
    /// Where the finger is on the screen, the space in which things are drawn (see `levels/common/sight.h`).
    Vec2 finger() const { return finger_; }
    /// Where that finger was on the screen before.
    Vec2 fingerBefore() const { return fingerBefore_; }

    /// Starts the sound as the loop sound, unless `throttle` is running any action; then holds `throttle`.
    void playThrottled(const RubSound& rubSound, Node& throttle);
    void stopLoopSound() const { audio().stop(loop_sound_id); }

    /// The level is over: flies the Next button in.
    void offerNextLevel();

    /// In the level's own space, as is the point where that finger was before.
    Vec2 touch_point;
    Vec2 touch_before;
    /// 0 while the level waits for a touch. Some levels give other values a meaning.
    int busy_flag = 1;
    /// Items finished in the current stage.
    int stage_counter = 0;
    /// Where the held thing was picked up, and goes back to.
    Vec2 tool_home_position;
    SoundId loop_sound_id = kNoSound;

private:
    bool onTouchBegan(const Touch& touch) final;
    void onTouchMoved(const Touch& touch) final;
    void onTouchEnded(const Touch& touch) final;
    void onTouchCancelled(const Touch& touch) final;
    void follow(const Touch& touch);

    coin_panal* coinPanel_;
    Vec2 finger_;
    Vec2 fingerBefore_;
    /// The finger of the last touch that began while the level was free, and so may hold something.
    int takingFinger_ = -1;
};

/// Stages come in pairs: a tool waits in one, and is in use in the next.
template <class Stage>
constexpr Stage stageAfter(Stage stage) {
    return static_cast<Stage>(static_cast<int>(stage) + 1);
}

template <class Stage>
constexpr Stage stageBefore(Stage stage) {
    return static_cast<Stage>(static_cast<int>(stage) - 1);
}

}  // namespace sudsworth
