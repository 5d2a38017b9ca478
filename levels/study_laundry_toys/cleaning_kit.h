#pragma once

#include <functional>
#include <string>

#include "levels/common/dirt.h"
#include "levels/common/hints.h"
#include "levels/common/level.h"
#include "levels/common/progress_panel.h"
#include "levels/common/sight.h"

namespace sudsworth {

/// What the laundry and the toy room are both made with: the hint hand, the progress panel, the white flash,
/// the rewards, and the ways their things move. The levels derive from `KitLevel`, below.
class CleaningKit : public Level {
public:
    /// Only then do moves and the release count.
    bool isHolding() const { return busy_flag == kHolding; }

protected:
    /// The values of `busy_flag`.
    static constexpr int kWaiting = 0;
    static constexpr int kHolding = 1;
    static constexpr int kScripted = 1000;

    /// From a thing's working place to where it waits out of view.
    static constexpr Vec2 kOffstage{1000, 0};
    /// From the finger to a thing that is carried above it, where the child can see it.
    static constexpr Vec2 kAboveFinger{0, 60};
    static constexpr Setup kHidden{.visible = false};

    /// The picture of a set's member, whose file counts from 1.
    static std::string nth(const std::string& pattern, std::size_t index) {
        return numbered(pattern, static_cast<int>(index) + 1);
    }

    /// Builds the top strip and the background. The level adds its room, then calls `buildKit` and
    /// `buildWhiteFlash`; the later of the two is drawn on top.
    CleaningKit(const char* screenName, coin_panal*& coinPanel, const std::string& background);
    /// The missed-drop burst, the hint hand and the progress panel.
    void buildKit();
    void buildWhiteFlash();

    /// A timed step. It runs on the background, so no rub sound starts while it is pending.
    void later(Seconds wait, std::function<void()> step) { room_bg->run(after(wait, std::move(step))); }

    // --- Movements ---

    /// A second's move into or out of view.
    static Action slideBy(Vec2 offset);
    /// The same with its sound: for one of the things that slide together.
    static Action slideAudiblyBy(Vec2 offset);
    /// A container swallows something, in 0.8 s.
    static Action wobble();
    /// A thing that was let go quivers, for 0.6 s.
    static Action squash();
    /// A dropped thing lands beside its home, and hops the rest: 0.25 s each.
    Action flyBack() const;
    Action hopHome() const;
    /// A guide ring shows and turns.
    static Action showSpinning();
    static void hideRing(Sprite& ring);
    /// Takes 1.3 s, and hides the whole screen from 0.5 s to 0.8 s.
    void flashWhite();

    // --- Hints ---

    /// The hand glides with its fingertip from where the finger takes a thing to where it lets go or works.
    void showTheWay(Vec2 from, Vec2 to, Seconds wait);
    /// Where a hand points at `thing`, in the level's space: where it is drawn and seen, or the middle of
    /// its (first) picture's box if none of it shows.
    Vec2 spotWhereDrawn(const Drawn& thing) const;
    /// Where the finger must be, as it holds `tool`, for the middle of the tool's working end to lie on what
    /// a child sees of `dirt`. `riding` is how far above the finger the tool is carried.
    Vec2 fingerToWork(const Sprite& tool, const Sprite& dirt, Vec2 riding = {}) const;

    // --- Feedback ---

    /// Something was picked or tapped: puts the hint away.
    void Tap_Sound();
    /// A carried thing was let go too early: a puff at its home.
    void EndPartMethode();
    /// After `wait`: a burst, a chime and a word of praise.
    void ToolCompleteParticle(Vec2 at, double scale, Seconds wait, const std::string& file);
    /// Fills the bar; after `wait` the panel hides, empty again.
    void finishProgress(Seconds wait);
    /// The last chore is done: `ViewCompleteParticle` follows in 1.1 s.
    void scheduleLevelEnd();

    /// Also the throttle of the rub sounds.
    Sprite* room_bg;
    HintHand* hint_hand = nullptr;
    ProgressPanel* progress_back = nullptr;

private:
    void ViewCompleteParticle();

    ParticleSystem* missed_drop_burst = nullptr;
    Sprite* white_flash = nullptr;
    /// The latest one drawn: rewards that overlap speak with one voice.
    int praise_number = 0;
};

/// A level whose stage and busy flag change together. `StageEnum` has a `Scripted` among its values.
///
/// Moves and releases reach a level whatever its busy flag, but they may only work on what is held: a stage
/// in which something is carried is entered with `holdIn`, and a move or a release that comes while the flag
/// says otherwise (a stage entered with `waitIn`, a script) is dropped here, before the level sees it. The
/// stage and the flag are private, so that no level can write one without the other.
template <class StageEnum>
class KitLevel : public CleaningKit {
public:
    using Stage = StageEnum;

    Stage stage() const { return stage_; }

protected:
    using CleaningKit::CleaningKit;

    /// What the held thing does as the finger moves, and when it is let go too early, by stage.
    virtual void moveHeld() = 0;
    virtual void releaseHeld() = 0;

    /// A touch may begin.
    void waitIn(Stage stage) { enter(stage, kWaiting); }
    /// Something follows the finger.
    void holdIn(Stage stage) { enter(stage, kHolding); }
    /// No touch counts until the script waits again.
    void beginScript() { enter(Stage::Scripted, kScripted); }
    /// How an early release begins.
    void letGo() {
        beginScript();
        audio().play("tool_back_to_place.mp3");
    }

    /// `waitIn` as the last step of a script.
    Action thenWaitIn(Stage stage) {
        return call([this, stage] { waitIn(stage); });
    }
    void waitInAfter(Seconds wait, Stage stage) {
        later(wait, [this, stage] { waitIn(stage); });
    }

private:
    void touchMoved() final {
        if (isHolding()) moveHeld();
    }
    void touchEnded() final {
        if (isHolding()) releaseHeld();
    }

    void enter(Stage stage, int busy) {
        stage_ = stage;
        busy_flag = busy;
    }

    using CleaningKit::busy_flag;
    Stage stage_{};
};

}  // namespace sudsworth
