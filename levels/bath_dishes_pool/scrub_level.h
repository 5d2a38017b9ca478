#pragma once

#include <functional>
#include <vector>

#include "levels/common/dirt.h"
#include "levels/common/hints.h"
#include "levels/common/level.h"
#include "levels/common/praise.h"
#include "levels/common/progress_panel.h"
#include "levels/common/sight.h"
#include "levels/common/to_do.h"

namespace sudsworth {

/// The template of the bathroom, the dishes and the pool. Tools slide in from the side one after another.
/// Each is either carried onto its place, poured over it, or scrubbed over the dirt until the bar is full. A
/// tool works where its picture marks it: the bristles, the sponge, the spout. Whether it meets what is
/// drawn is asked in one way only, that of `levels/common/sight.h`.
///
/// The stage is the level's own, and so are `ToolCome`, `ToolOut` and `OneWayHand`, which it writes with
/// `bringIn`, `sendOut` and the two kinds of hint.
class ScrubLevel : public Level {
protected:
    using Callback = std::function<void()>;

    /// From a tool's place in the tray to where it waits out of view.
    static constexpr Vec2 kOffstageRight{1000, 0};
    static constexpr Vec2 kOffstageLeft{-1000, 0};

    /// What differs between the three levels.
    struct Room {
        const char* screenName;
        coin_panal*& coinPanel;
        const char* background;
        Vec2 offstage;
        RubSound scrubSound;
        bool hasFlash;
    };

    /// Whatever can be picked up. A sprite alone will do for one that keeps its picture.
    struct Tool {
        Sprite* sprite = nullptr;
        /// Its pictures in the tray and in the hand: both, or neither.
        const char* thumbPicture = nullptr;
        const char* usePicture = nullptr;
    };

    /// What scrubbing changes: each step makes the dirt fainter and the foam stronger.
    struct Scrub {
        /// Where the tool's working end must be for a move to count: the dirt as it is drawn.
        std::vector<Sprite*> area{};
        std::vector<Sprite*> dirt{};
        std::vector<Sprite*> foam{};
        /// For a tool that brings its own loop sound.
        bool silent = false;
    };

    struct Burst {
        Vec2 at;
        double scale = 1;
    };

    /// Builds the top strip, the background, and everything that lies over the room: progress panel (z 10),
    /// hint hand (z 100) and white flash (z 500). The level is busy until the first `bringIn` frees it.
    explicit ScrubLevel(const Room& room);

    /// A tool waiting out of view, which `bringIn` will take to `traySpot`.
    Sprite* addOffstage(const std::string& picture, Vec2 traySpot, const Setup& setup = {});
    /// The same, for a tool that has another picture in the hand.
    Tool addTool(const char* thumbPicture, const char* usePicture, Vec2 traySpot, const Setup& setup = {});
    /// A transparent bubble of foam that swells and shrinks about the scale of `setup`.
    Sprite* addBubble(const std::string& picture, Vec2 spot, Setup setup = {});
    /// A ring that turns and throbs around something to be dealt with.
    Sprite* addSpinningRing(Vec2 spot);

    // --- Tools coming and going ---

    /// Slides `things` into the tray. `hint`, if any, runs 1.2 s later, as touches begin to count.
    void bringIn(const std::vector<Node*>& things, Callback hint = {});
    void sendOut(const std::vector<Node*>& things);

    // --- Picking up and letting go ---

    /// A touch has hit what the level was waiting for: the hint goes and the level is busy.
    void acceptTouch(const std::string& click = "button_touch.mp3");
    /// `acceptTouch`, and the tool takes its use picture and remembers its home.
    void pickUp(const Tool& tool);
    /// Sends a tool that was let go too early back home, where it takes its thumb picture and `atHome`, if
    /// any, runs. Stops the loop sound; touches count again after 0.6 s.
    void release(const Tool& tool, Callback atHome = {});
    /// The way home of a released thing.
    Action easeHome() const { return moveTo(0.5s, tool_home_position, Ease::BackInOut); }
    static void showThumb(const Tool& tool);
    /// Lets touches count again after `wait`.
    void touch_manage(Seconds wait);

    // --- Carrying ---

    /// Puts `thing` under the finger, or `fromFinger` away from it.
    void carry(Node& thing, Vec2 fromFinger = {}) { thing.setPosition(touch_point + fromFinger); }
    /// Whether the carried `piece` is let go on `target`, as drawn or by the finger.
    bool landsOn(const Sprite& piece, const Drawn& target) const {
        return sudsworth::landsOn(piece, finger(), target);
    }
    /// Where the hand takes a thing to `target`, or taps it: on it, as drawn, in the level's space.
    Vec2 spotOf(const Drawn& target) const;

    // --- Scrubbing ---

    /// Slides the panel in, unless it is in already.
    void ProgressPanel_Come();
    /// One move of a scrubbing tool over the dirt. True when that has filled the bar, or faded the dirt too
    /// far to be seen: then it has cleared the dirt and completed the foam, and the level leaves the stage
    /// and calls `finishScrub`.
    bool scrub(Sprite& tool, const Scrub& effect);
    /// Takes the panel away and the tool home. After 0.5 s come the burst and `toolOut`, 1 s later `next`.
    void finishScrub(const Tool& tool, const Burst& burst, Callback toolOut, Callback next);

    // The pieces of `scrub`, for a chore of its own.
    void playScrubSound() { playThrottled(room_.scrubSound, *sound_throttle); }
    /// The tip has met dirt. Every second time that is a step, which advances the bar and returns true.
    bool countHit();
    bool isBarFull() const { return progress_->percentage() > 97; }

    // --- Hints and rewards ---

    /// Where the finger must be for `tool`'s working end, as the tool is held, to be on `spot`.
    static Vec2 fingerFor(const Tool& tool, Vec2 spot) { return spot - reachOf(tool); }
    /// From the finger to the middle of the tool's working end, as the tool is held.
    static Vec2 reachOf(const Tool& tool);
    /// Where the finger, on its way from the tool as drawn to `finger`, first brings the tool's working end
    /// onto `target`: where a tool that works at its first touch has done its work. For a tool that keeps
    /// its picture in the hand; `finger` itself for one that changes it.
    Vec2 firstReachOf(const Tool& tool, Vec2 finger, const Drawn& target) const;
    /// Each replaces the hint that was showing. The hand's fingertip goes from the middle of `from` to
    /// `fingertip`, or taps there.
    void showDragHint(const Sprite& from, Vec2 fingertip);
    void showDragHint(const Sprite& from, const Drawn& to) { showDragHint(from, spotOf(to)); }
    void showTapHint(Vec2 fingertip);
    void showTapHint(const Drawn& thing) { showTapHint(spotOf(thing)); }

    /// Stars at `burst`, a chime and a word of praise, after `wait`.
    void ToolCompleteParticle(const Burst& burst, Seconds wait);
    /// The screen goes white: `switchView` runs unseen after 0.8 s, and `next` as it has cleared, after 1.5
    /// s.
    void flash(Callback switchView, Callback next);
    void ViewEndParticle();

    Sprite* background_;

private:
    /// One hit of a scrub. True if it is one that counts.
    bool stroke(const Scrub& effect);
    static bool hasFaded(const std::vector<Sprite*>& dirt);
    void ProgressPanel_Go();
    void Appriciation_Sound() { praise_.speak(*sound_throttle, 1.6s); }

    Room room_;
    ProgressPanel* progress_;
    bool panelIsIn_ = false;
    HintHand* hint_hand;
    Sprite* whiteFlash_ = nullptr;
    /// Shared by the scrub sound and the praise, so that either mutes the other.
    Node* sound_throttle;
    PraiseCycle praise_;
    /// Never reset: its parity carries over from one chore to the next.
    int moveCounter_ = 0;
};

}  // namespace sudsworth
