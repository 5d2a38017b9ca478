#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "levels/common/dirt.h"
#include "levels/common/hints.h"
#include "levels/common/level.h"
#include "levels/common/progress_panel.h"
#include "levels/common/sight.h"
#include "levels/common/to_do.h"

namespace sudsworth {

/// The template of the living room, the pet house, the bike and the kitchen's table. Tools slide into a tray
/// at the lower right one after another, and a dirt sprite's opacity is how much of its dirt is left, as a
/// child sees it. Whether a piece or a dirt is done is kept apart, in a `ToDoList`. What meets what is asked
/// of `levels/common/sight.h`, with the finger of `finger()`.
class TrayLevel : public Level {
public:
    /// Dirt at or below this opacity counts as clean.
    static constexpr int kClean = 10;
    /// Foam or shine at or above this opacity counts as full.
    static constexpr int kFull = 250;

    /// Whether the dirt has yet to be rubbed down to `kClean`; see also `dirtShows`.
    static bool notRubbedClean(const Sprite& dirt) { return dirt.opacity() > kClean; }

protected:
    /// From a thing's place in the tray to where it waits out of view.
    static constexpr Vec2 kOffstage{500, 0};

    /// What differs between the levels.
    struct Room {
        const char* screenName;
        coin_panal*& coinPanel;
        const char* background;
        /// The progress panel's place at set-up, while a tool works, and after each tool.
        Vec2 panelStart, panelIn, panelOut;
        double dragHintScale;
    };

    /// The thumb lies in the tray and the use sprite follows the finger; for most tools they are one sprite.
    struct Tool {
        Sprite* thumb = nullptr;
        Sprite* use = thumb;
        /// Dust, bubbles or water, shown while the tool works.
        ParticleSystem* particles = nullptr;
    };

    /// What one counted move of a tool does.
    struct Stroke {
        RubSound sound;
        double barStep;
        int opacityStep = 1;
        /// Rubbed to this opacity or below, the dirt counts as clean.
        int clean = kClean;
    };

    /// A dustbin or a toy box. Pieces fall in between its two pictures.
    struct Bin {
        Sprite* back = nullptr;
        Sprite* front = nullptr;
        /// A piece jumps to here and then sinks by `depth`, less a little for each number, so that they pile
        /// up.
        Vec2 mouth;
        double depth = 0;
        Seconds wobbleAfter = 0.6s;
    };
    using Pieces = std::span<Sprite* const>;

    enum class Panel { Come, Go };

    /// Builds the top strip and the background. The level adds its room, then calls `buildOverlays`.
    explicit TrayLevel(const Room& room);
    /// For a level with close-ups; before `buildOverlays`.
    void buildWhiteFlash();
    /// The progress panel and the hint hand.
    void buildOverlays();
    /// An invisible hit box.
    Sprite* addHitBox(Vec2 position);
    template <std::size_t Count>
    std::array<GuideArrow*, Count> addGuideArrows(int z) {
        std::array<GuideArrow*, Count> arrows{};
        for (GuideArrow*& arrow : arrows) arrow = add<GuideArrow>(z);
        return arrows;
    }

    // --- Tools coming and going ---

    static void slideIn(Node& thing, Seconds wait);
    /// The sound of an arrival, and the moment from which touches count.
    void announceArrival(Seconds soundAfter, Seconds touchAfter);
    void touchmanageAfter(Seconds wait);
    void pickUp(const Tool& tool);
    /// Sends a tool that was let go back home. Touches count again once it is there.
    void tool_touch_end_method(const Tool& tool);
    /// Takes a finished tool home and out of view, and the panel with it; `next` runs 1.4 s later.
    void dismiss(const Tool& tool, std::function<void()> next);
    /// The same for a tool that works without the panel.
    void withdraw(const Tool& tool, std::function<void()> next);
    /// From the tool's home to out of view.
    Action leaveTray() const;
    void ProgreebarComeGo(Panel way, Seconds wait);

    /// `swapView` runs while the screen is white, and `next` once it is clear again, after 1.5 s.
    void whiteFlashEffect(std::function<void()> swapView, std::function<void()> next);

    // --- Pieces and bins ---

    /// The piece that the finger takes up (see `pieceTaken`): the first not yet done that it is on, as it is
    /// drawn, or the first not yet done if it is on `handsOut`, which hands the pieces out.
    std::optional<std::size_t> touchedPiece(const ToDoList& pieces,
                                            const std::optional<Drawn>& handsOut = std::nullopt) const {
        return pieceTaken(pieces, finger(), handsOut);
    }
    /// Whether the piece, let go where the finger is, lands in the bin: the piece as drawn over the bin as
    /// drawn (back or front), or the finger on it.
    bool landsIn(const Bin& bin, const Sprite& piece) const {
        return landsOn(piece, finger(), {bin.back, bin.front});
    }
    /// Picks a piece up, and has the hand tap at the bin below it, its fingertip where the bin is drawn.
    void pickUpForBin(Sprite& piece, const Bin& bin, double hintScale);
    /// Sends a piece that was let go back to where it lay.
    void putBack(Sprite& piece);
    /// Counts the piece done, and lets it jump into the bin, which wobbles.
    void dropInto(const Bin& bin, ToDoList& pieces, std::size_t index);
    /// Stars over the full bin; `next` runs after 1.4 s.
    void celebrate(const Bin& bin, std::function<void()> next);
    /// The bin leaves with all that is in it; `next` runs after 0.7 s.
    static void carryOff(const Bin& bin, Pieces pieces, Ease ease, std::function<void()> next);
    /// Goes with the jump of a piece that has been accepted.
    void PopupSound();

    // --- Working ---

    /// The tool has met something: shows its particles and keeps its sound going.
    void work(const Tool& tool, const RubSound& rubSound);
    /// Works `dirt` down a step. True if that has made it clean.
    bool rub(const Tool& tool, Sprite& dirt, const Stroke& stroke);
    /// Works `coat` up a step. True if that has made it full, and so opaque.
    bool coat(const Tool& tool, Sprite& coat, const Stroke& stroke);
    /// One of the stage's several dirt sprites is done: marked so, and no longer drawn.
    void countClean(ToDoList& dirt, std::size_t index);
    /// Hides the tool's particles and silences it, so that the next rub sounds at once.
    void stopWorking(const Tool& tool);
    /// Ends a rubbing stage: `stopWorking`, a fresh stage counter and a full bar.
    void wrapUp(const Tool& tool);

    // --- Hints and rewards ---

    void showDragHint(Vec2 from, Vec2 to, Seconds wait);
    /// A drag hint for the tool in the tray, once it rests there after `wait`: the hand's fingertip rests a
    /// moment on the tool where it is drawn, where a press takes it, and then glides to where the finger must
    /// take it for its working end to meet `target`, in the level's space.
    void showToolHint(const Tool& tool, Vec2 target, Seconds wait);
    /// The same for a tool that does its work at its first touch of `target`, or of the part of it that its
    /// picture marks `part`: the hand leads it towards the middle of what is drawn there, and ends where the
    /// working end first touches it.
    void showToolHint(const Tool& tool, const Sprite& target, std::string_view part, Seconds wait);
    void Hand_Stop();
    /// Stars, a word of praise and a chime.
    void toolEndParticle(Vec2 at);
    /// The end of the level: confetti, a cheer and the Next button. Virtual, so that a close-up, which has
    /// no Next button, ends as it should however it is called.
    virtual void viewComplete_Particle();

    /// Also the throttle of the rub sounds.
    Sprite* background_;
    ProgressPanel* progress_ = nullptr;
    HintHand* hint_hand = nullptr;

private:
    void hideHand();

    Room room_;
    Sprite* whiteFlash_ = nullptr;
};

}  // namespace sudsworth
