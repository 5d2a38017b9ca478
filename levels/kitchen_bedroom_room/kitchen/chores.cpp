/*
 * Carries out the kitchen's chores, from binning the trash to putting the last item back. Each
 * work method tests whether the held tool or item has met its target, takes control from the
 * finger when a scripted movement is due, and counts progress in the shared stage_counter, which
 * has to be back at zero before the next stage counts. Dustpan and broom alternate by switching
 * their isFree flags, while the rubbing tools share one scrubbing routine and one way of retiring.
 * Follow-up steps hang on the end of sprite animations, so stopping a sprite's actions at the
 * wrong moment would break the chain.
 */
#include <algorithm>

#include "app/jelly_bounce.h"
#include "levels/kitchen_bedroom_room/kitchen/kitchen_cleaning.h"
#include "levels/kitchen_bedroom_room/kitchen/table_close_up.h"

namespace sudsworth {
namespace {

/// The water spray is done with this many, so a child need not hunt for the last two.
constexpr int kEnoughDrops = 26;

Action hopTo(Vec2 target) {
    return jumpTo(0.3s, target, 10);
}

void wipeAway(Sprite& drop) {
    // Running actions are stopped first, so that none of them can bring the drop back after it is
    // hidden.
    drop.stopAllActions();
    drop.setVisible(false);
    drop.setOpacity(0);
}

}  // namespace

// --- Trash into the bin ---

void KitchenCleaning::Tool1_Action() {
    Sprite* trash = loose_->sprite;
    // The piece is carried above the finger: it goes in when it, as drawn, or the finger is on the bin.
    const Tool& bin = tool(Stage::Trash);
    if (!landsOn(*trash, finger(), {bin.thumb, bin.use})) return;
    arrow_->putAway();
    busy_flag = 0;
    ++stage_counter;
    audio().play("HS_Put_Sound.mp3");
    // The index comes from pointer distance, which is valid because loose_ points into trash_
    // during this stage: a pointer to the third piece gives 2.
    binned_.markDone(static_cast<std::size_t>(loose_ - trash_.data()));
    trash->setPosition({938, 165});

    // The depth changes between the rise and the fall. The piece goes up from y = 165 to 245 in
    // front of the bin, then drops behind its front to y = 65.
    const Action getBehindBinFront = call([trash] { trash->setZ(kTrashZ); });
    const Action fallIn = together(moveBy(0.5s, {0, -180}), rotateTo(0.5s, 720), scaleTo(0.5s, 0.5),
                                   sound("HS_Dustbin_Catch.mp3"));
    trash->run(
        sequence(moveBy(0.2s, {0, 80}), getBehindBinFront, fallIn, hide(), call([this] { afterBinning(); })));
}

void KitchenCleaning::afterBinning() {
    ToolCompleteParticle({938.8, 78.85});
    if (stage_counter < std::ssize(trash_)) return ShowHandHint(Stage::Trash);
    stage_counter = 0;
    // The open bin vanishes at once by scaling to 0. The same sprite then carries the 1 s timer
    // that brings in the dustpan and the broom, so its actions must be left to finish.
    tool(Stage::Trash).use->run(sequence(scaleTo(0s, 0), after(1s, [this] {
                                             ToolCome(Stage::Dustpan, 0s);
                                             ToolCome(Stage::Broom, 1s);
                                         })));
    ToolOut(Stage::Trash, 0s);
}

// --- The dustpan and the broom, in turns ---

void KitchenCleaning::releaseToScript() {
    busy_flag = 0;
    audio().play("open_the_popup.mp3");
    // This blocks the tool of the current stage, so it has to be called while stage_ still names
    // the tool that made the hit.
    tool(stage_).isFree = false;
}

void KitchenCleaning::Tool2_Action() {
    const std::optional<std::size_t> met =
        laid_.firstLeft([this](const Sprite& pile) { return reachesDirt(*tool(Stage::Dustpan).use, pile); });
    if (!met) return;
    // Marking the pile as laid is what allows Tool3_Action to sweep it. The broom becomes free
    // after the dustpan has hopped into position, not before.
    laid_.markDone(*met);
    releaseToScript();
    tool(Stage::Dustpan).use->run(sequence(hopTo(piles_[*met].panPoint), call([this] {
                                               tool(Stage::Broom).isFree = true;
                                               ShowHandHint(Stage::Broom);
                                           })));
}

void KitchenCleaning::Tool3_Action() {
    const auto swish = [](double angle) {
        return together(rotateBy(0.2s, angle), sound("TV_Cream_Sound.mp3"));
    };
    for (std::size_t i = 0; i < piles_.size(); ++i) {
        const Pile& pile = piles_[i];
        // A pile can be swept once the dustpan lies at it and until it has been swept, so brushing
        // over any other pile does nothing.
        if (!laid_.isDone(i) || swept_.isDone(i) || !reachesDirt(*tool(Stage::Broom).use, *pile.sprite)) {
            continue;
        }
        ++stage_counter;
        swept_.markDone(i);
        releaseToScript();
        // The hop takes 0.3 s and the two double strokes 0.8 s, so the pile starts moving after
        // 1.1 s. Each +5 turn is undone by a -5 turn, which leaves the broom at its old angle.
        tool(Stage::Broom)
            .use->run(sequence(hopTo(pile.broomPoint), repeat(2, sequence(swish(5), swish(-5))),
                               call([this, &pile] { sweepIntoPan(pile); }), delay(0.4s),
                               goHome(0.3s, [] {})));
    }
}

void KitchenCleaning::sweepIntoPan(const Pile& pile) {
    pile.sprite->setZ(kHeldToolZ + 1);
    pile.sprite->run(
        sequence(together(jumpTo(0.2s, pile.sweepPoint, 10), scaleTo(0.2s, pile.inPan->scale())), hide()));
    // The pile in the pan appears after 0.2 s, just when the loose pile has shrunk to the same
    // scale and hides. The dustpan leaves at 0.4 s, after this change.
    pile.inPan->run(sequence(delay(0.2s), show()));
    ToolCompleteParticle(pile.sprite->position());
    const Tool& dustpan = tool(Stage::Dustpan);
    dustpan.use->run(sequence(delay(0.4s), moveTo(0.3s, dustpan.home, Ease::BackIn), hide(),
                              call([this] { afterSweeping(); })));
}

void KitchenCleaning::afterSweeping() {
    Sprite* dustpan = tool(Stage::Dustpan).thumb;
    dustpan->setVisible(true);
    if (stage_counter < std::ssize(piles_)) {
        // Just the dustpan is freed here; the broom stays blocked until the pan lies at the next
        // pile. This keeps the two in turns.
        tool(Stage::Dustpan).isFree = true;
        ShowHandHint(Stage::Dustpan);
        return;
    }
    stage_counter = 0;
    ToolOut(Stage::Broom, 0s);
    ToolOut(Stage::Dustpan, 1s);
    ToolCome(Stage::PantrySpray, 2s);
}

// --- The pantry spray, and the table's close-up ---

void KitchenCleaning::Tool4_Action() {
    Sprite* spray = tool(Stage::PantrySpray).use;
    if (!reachesDirt(*spray, *pantryDust_)) return;
    releaseToScript();

    const Action sprayTable = sequence(jumpTo(0.3s, {603.121, 397.471}, 100), rotateTo(0.2s, -50),
                                       moveTo(0.5s, {722.415, 385.833}));
    const auto openCloseUp = [this] {
        // The loop sound is stopped before the push, since the pushed scene takes over while this
        // one is paused.
        stopLoopSound();
        director().push(KitchanClean_Popup::createScene());
    };
    // The push pauses this scene, so what follows it waits until the close-up is over.
    spray->run(sequence(sprayTable, after(0.2s, openCloseUp), after(0.1s, [this] { clearTable(); }),
                        goHome(0.3s, [this] {
                            stopLoopSound();
                            ToolOut(Stage::PantrySpray, 0s);
                            ToolCome(Stage::Mop, 1s);
                        })));
}

// What the close-up showed on the table has been wiped there, so it is gone from the room too.
void KitchenCleaning::clearTable() {
    pantryDust_->setOpacity(0);
    // These spots are cleared without raising stage_counter, which is why Tool7_Action looks for
    // remaining dirt and does not compare counts.
    for (const std::size_t spot : kTowelSpotsOnTable) towelSpots_[spot]->setOpacity(0);
}

// --- Mop, water spray, towel and cobweb brush ---

bool KitchenCleaning::scrub(const Sprite& tool, Sprites dirt, const Scrub& stroke) {
    // The result tells whether any dirty spot was touched, not whether one became clean.
    bool metAny = false;
    for (Sprite* spot : dirt) {
        if (!anyDirtLeft(*spot) || !reachesDirt(tool, *spot)) continue;
        metAny = true;
        playThrottled(stroke.sound, *background_);
        logDebug("%s %d", stroke.logLabel, ++scrubsLogged_);
        // Each call takes one step of opacity from every dirty spot under the tool. The bar
        // advances per spot, so a mop touching two at once adds 2 x 0.04535 = 0.0907.
        spot->setOpacity(spot->opacity() - 1);
        progress_->advance(stroke.barStep);
        if (spot->opacity() > stroke.cleanAt) continue;
        // Setting the opacity to 0 at the threshold makes the spot fail the dirt check above, so
        // it is counted once.
        spot->setOpacity(0);
        ToolCompleteParticle(spot->position());
        ++stage_counter;
    }
    return metAny;
}

void KitchenCleaning::wrapUpScrubbing() {
    // The background carries the throttling of the scrubbing sounds, so its actions end with the
    // scrubbing. Filling the bar then makes it complete, whatever the single steps added up to.
    background_->stopAllActions();
    progress_->fill();
}

void KitchenCleaning::retireTool(Seconds glide, Seconds linger) {
    stopLoopSound();
    busy_flag = 0;
    stage_counter = 0;
    tool(stage_).isFree = false;  // picking it up again would cut its way home short
    // The stage is copied now, because the callback runs after the flight home. With a linger of 1
    // s the tool leaves after that second and the next one comes at 2 s; with 0 s, the next comes
    // after 1 s.
    tool(stage_).use->run(goHome(glide, [this, stage = stage_, linger] {
        Exit_Progress_Bar();
        ToolOut(stage, linger);
        ToolCome(stageAfter(stage), linger + 1s);
    }));
}

void KitchenCleaning::Tool5_Action() {
    constexpr Scrub kStroke{{"tooth_brush4.mp3", 0.34s}, "tmp_cnt", kUnseen, 0.04535};
    Sprite* mop = tool(Stage::Mop).use;
    if (scrub(*mop, mopSpots_, kStroke) && !hasMopSwished_) {
        hasMopSwished_ = true;  // for good: it swishes only until it is first let go
        mop->run(forever(animate({"KV_usetool_5_1.png", "KV_usetool_5.png"}, 0.11s)));
    }
    if (stage_counter < std::ssize(mopSpots_)) return;
    // The endless swish is stopped before retireTool starts the flight home. In the other order,
    // this call would cancel the flight and with it the next stage.
    mop->stopAllActions();
    wrapUpScrubbing();
    retireTool(0.3s, 1s);
}

void KitchenCleaning::Tool6_Action() {
    for (std::size_t i = 0; i < drops_.size(); ++i) {
        Sprite* drop = drops_[i];
        if (wetted_.isDone(i) || !reachesDirt(*tool(Stage::WaterSpray).use, *drop)) continue;
        drop->setPicture(kWetDrop);
        drop->setOpacity(kOpaque);
        wetted_.markDone(i);
        // The counter is raised inside the log call, so removing the logging would also stop the
        // count.
        logDebug("counter %d", ++stage_counter);
        // The 26th wetted drop ends the stage. The drops still dry get the wet picture but stay
        // transparent and unmarked, so the towel does not have to find them.
        if (stage_counter != kEnoughDrops) continue;
        for (std::size_t dry = 0; dry < drops_.size(); ++dry) {
            if (wetted_.isDone(dry)) continue;
            drops_[dry]->setOpacity(0);
            drops_[dry]->setPicture(kWetDrop);
        }
        // Returning here matters: retireTool has just reset stage_counter, and carrying on with
        // the loop could count further drops from zero.
        return retireTool(0.3s, 1s);
    }
}

void KitchenCleaning::Tool7_Action() {
    constexpr Scrub kStroke{{"towel.mp3", 0.65s}, "tmp cnt", kUnseen, 0.0444};
    const Sprite& towel = *tool(Stage::Towel).use;
    scrub(towel, towelSpots_, kStroke);
    // Some were wiped in the table's close-up.
    const bool isDone =
        std::ranges::none_of(towelSpots_, [](const Sprite* spot) { return anyDirtLeft(*spot); });
    for (std::size_t i = 0; i < drops_.size(); ++i) {
        // While dirt remains, a drop goes when it is wet and under the towel. Once the last spot
        // is clean, all drops go together, so leftover drops never hold up the stage.
        if (isDone || (wetted_.isDone(i) && reachesDirt(towel, *drops_[i]))) wipeAway(*drops_[i]);
    }
    if (!isDone) return;
    wrapUpScrubbing();
    retireTool(0.5s, 0s);
}

void KitchenCleaning::Tool8_Action() {
    constexpr Scrub kStroke{{"brush_spider.mp3", 0.76s}, "tmp cnt", kUnseen, 0.133};
    scrub(*tool(Stage::CobwebBrush).use, cobwebs_, kStroke);
    if (stage_counter < std::ssize(cobwebs_)) return;
    tool(Stage::CobwebBrush).use->stopAllActions();
    wrapUpScrubbing();
    retireTool(0.5s, 0s);
}

// --- Everything back in its place ---

void KitchenCleaning::Tool_Move_Action() {
    // The reference is to the element in items_, not to loose_, so the callback below still means
    // this item if loose_ is pointed elsewhere during the hop.
    const Loose& item = *loose_;
    // The item is carried above the finger: it goes in when it, as drawn, or the finger is on its place.
    if (!landsOn(*item.sprite, finger(), *item.silhouette)) return;
    arrow_->putAway();
    busy_flag = 0;
    ++stage_counter;
    audio().play("open_the_popup.mp3");
    placed_.markDone(static_cast<std::size_t>(&item - items_.data()));
    item.silhouette->setColor(kWhite);
    item.silhouette->stopAllActions();
    item.silhouette->setZ(kItemZ);
    // The silhouette becomes the placed item itself: it is turned white and stopped, stays hidden
    // for the 0.3 s hop, and is shown by settle when the carried sprite hides.
    item.silhouette->setVisible(false);
    item.sprite->run(
        sequence(hopTo(item.silhouette->position()), hide(), call([this, &item] { settle(item); })));
}

void KitchenCleaning::settle(const Loose& item) {
    item.silhouette->setVisible(true);
    item.silhouette->run(jellyBounce());
    // The first item is recognised by its address in items_, so reordering that table would give
    // the changed picture to a different item.
    if (&item == &items_.front()) item.silhouette->setPicture("Move_Item_Use_1_1.png");
    if (stage_counter < std::ssize(items_)) return ShowHandHint(Stage::TidyUp);
    stage_counter = 0;
    ViewComplete();
}

}  // namespace sudsworth
