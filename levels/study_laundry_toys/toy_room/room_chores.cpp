#include <algorithm>

#include "levels/common/praise.h"
#include "levels/common/sight.h"
#include "levels/study_laundry_toys/toy_room/toy_clean_room_view.h"

namespace sudsworth {

// --- The cobwebs and the stains: two spots, each under a ring ---

void ToyCleanRoomView::showRingsOn(const Pair& spots) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (dirtShows(*spots[i])) web_rings[i]->run(showSpinning());
    }
}

void ToyCleanRoomView::hideRings() {
    for (Sprite* ring : web_rings) hideRing(*ring);
}

bool ToyCleanRoomView::isWorkedOn(const Sprite& tool, const Sprite& dirt) {
    return dirtShows(dirt) && reachesDirt(tool, dirt);
}

bool ToyCleanRoomView::rubSpots(const Pair& spots, const Sprite& tool, const RubSound& rubSound,
                                const std::string& burst) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (!isWorkedOn(tool, *spots[i]) || !wearAway(*spots[i], rubSound, kHalfStep)) continue;
        hideRing(*web_rings[i]);
        ToolCompleteParticle(spots[i]->position(), 1, 0s, burst);
    }
    return !dirtShows(*spots[0]) && !dirtShows(*spots[1]);
}

void ToyCleanRoomView::pickSpiderBroom() {
    if (!pick(*spider_broom, Stage::SweepingWebs)) return;
    spider_broom->setZ(1);
    progress_back->setVisible(true);
    showRingsOn(cobwebs);
}

void ToyCleanRoomView::Spider_DustRemove() {
    spider_broom->setPosition(touch_point);
    if (!rubSpots(cobwebs, *spider_broom, {"brush_spider.mp3", 0.76s}, "tool_end_qv_6.plist")) return;
    finishRubbing();
    dismiss(*spider_broom, thenBring(Arrival::Dustbin));
}

void ToyCleanRoomView::releaseSpiderBroom() {
    letGo();
    hideRings();
    progress_back->setVisible(false);
    spider_broom->run(
        sequence(moveTo(0.6s, tool_home_position, Ease::BackInOut), thenWaitIn(Stage::PickSpiderBroom)));
    hintSpiderBroom(0.6s);
}

// The feathers go to the middle of what shows of the cobweb that is left, below the strip of buttons.
void ToyCleanRoomView::hintSpiderBroom(Seconds wait) {
    const Sprite& web = dirtShows(*cobwebs[0]) ? *cobwebs[0] : *cobwebs[1];
    showTheWay(kTraySpot, fingerToWork(*spider_broom, web), wait);
}

void ToyCleanRoomView::pickMop() {
    if (pickRubbingTool(*mop_thumb, *mop_use, Stage::Mopping)) showRingsOn(floor_stains);
}

void ToyCleanRoomView::Mop_Tool() {
    mop_use->setPosition(touch_point);
    if (!isWorkedOn(*mop_use, *floor_stains[0]) && !isWorkedOn(*mop_use, *floor_stains[1])) return;

    // Once it swings, it swings for good.
    if (mop_use->isIdle()) mop_use->run(forever(animate({"Tc_Mop_use_2.png", "Tc_Mop_use_1.png"}, 0.5s)));
    mop_particle->setVisible(true);
    if (!rubSpots(floor_stains, *mop_use, {"mop.mp3", 0.79s}, "tool_end_qv_7.plist")) return;
    mop_particle->setVisible(false);
    finishRubbing();
    dismiss(*mop_thumb, *mop_use, thenBring(Arrival::Broom));
}

void ToyCleanRoomView::releaseMop() {
    letGo();
    stopLoopSound();
    hideRings();
    mop_particle->setVisible(false);
    progress_back->setVisible(false);
    putBack(*mop_thumb, *mop_use);
    hintMop(0.5s);
    waitInAfter(0.6s, Stage::PickMop);
}

/// To the stain that is left.
void ToyCleanRoomView::hintMop(Seconds wait) {
    const Sprite& stain = dirtShows(*floor_stains[0]) ? *floor_stains[0] : *floor_stains[1];
    showTheWay(kTraySpot, fingerToWork(*mop_use, stain), wait);
}

// --- The torn paintings ---

void ToyCleanRoomView::pickPainting() {
    if (!pickOneOf(paintingsBinned_, painting_number, Stage::CarryingPainting)) return;
    paintings[painting_number]->setZ(1);
    dustbin_front->setZ(2);
}

void ToyCleanRoomView::Painting_Tool() {
    Sprite& painting = *paintings[painting_number];
    painting.setPosition(touch_point);
    if (!landsOn(painting, finger(), {dustbin_back, dustbin_front})) return;

    beginScript();
    Intersects_Sound();
    paintingsBinned_.markDone(painting_number);
    painting.setPosition({908, 215});
    painting.run(
        sequence(jumpTo(0.5s, {911, 193}, 50), scaleTo(0.3s, 0.5), moveTo(0.5s, {908, 205}), hide()));
    for (Sprite* half : {dustbin_back, dustbin_front}) half->run(sequence(delay(0.3s), wobble()));
    ToolCompleteParticle(painting.position(), 1, 1s, "tool_end_qv_9.plist");

    if (countOff(2)) {
        later(1.5s, [this] { ToolOut(Departure::Dustbin); });
    } else {
        hintPainting(1.5s);
        waitInAfter(1.5s, Stage::PickPainting);
    }
}

void ToyCleanRoomView::releasePainting() {
    letGo();
    paintings[painting_number]->run(sequence(moveTo(0.5s, tool_home_position, Ease::BackInOut), delay(0.1s),
                                             thenWaitIn(Stage::PickPainting)));
    hintPainting(0.5s);
}

/// With the finger on the dustbin, the painting that it carries is in its mouth.
void ToyCleanRoomView::hintPainting(Seconds wait) {
    showTheWay(paintings[paintingsBinned_.isDone(0) ? 1 : 0]->position(), kTraySpot, wait);
}

// --- The crumbs ---

void ToyCleanRoomView::pickBroom() {
    pick(*broom, Stage::SweepingCrumbs);
}

void ToyCleanRoomView::Broom_Tool() {
    broom->setPosition(touch_point);
    for (std::size_t i = 0; i < crumbs.size(); ++i) {
        if (!crumbsSwept_.isDone(i) && bristlesOn(*crumbs[i])) sweepUp(i);
    }
}

/// The broom is far wider than a crumb, and its edge would sweep up all three at once: the middle of its
/// bristles must be on the crumb, where it is drawn.
bool ToyCleanRoomView::bristlesOn(const Sprite& crumb) const {
    const std::optional<PlacedMark> bristles = broom->markOnScreen();
    return bristles && fingerOn(bristles->centre(), crumb);
}

void ToyCleanRoomView::sweepUp(std::size_t crumb) {
    playThrottled({"Torbe_broom.mp3", 0.84s}, *room_bg);
    crumbsSwept_.markDone(crumb);
    crumbs[crumb]->setGlobalZ(1);
    crumbs[crumb]->run(sequence(moveTo(0.5s, {644, 192}), hide()));
    pan_crumbs[crumb]->run(sequence(delay(0.5s), show()));
    if (!countOff(3)) return;

    beginScript();
    stopLoopSound();
    ToolCompleteParticle(dustpan->position(), 0, 0s, "tool_end_qv_4.plist");  // at scale 0: only its sounds
    hintDustpan(1.5s);
    dismiss(*broom, thenWaitIn(Stage::PickDustpan));
}

void ToyCleanRoomView::releaseBroom() {
    letGo();
    stopLoopSound();
    hintBroom(0.5s);
    broom->run(sequence(moveTo(0.6s, tool_home_position, Ease::BackInOut), thenWaitIn(Stage::PickBroom)));
}

/// To where the finger puts the bristles on the first crumb that is left.
void ToyCleanRoomView::hintBroom(Seconds wait) {
    if (const auto left = crumbsSwept_.firstLeft())
        showTheWay(kTraySpot, holdFor(*broom, crumbs[*left]->position()), wait);
}

/// From the dustpan to where it is far enough to the right.
void ToyCleanRoomView::hintDustpan(Seconds wait) {
    showTheWay(kDustpanSpot, {930, kDustpanSpot.y}, wait);
}

void ToyCleanRoomView::DustPan_Tool() {
    constexpr double kFarEnough = 910;
    dustpan->setPosition({touch_point.x, dustpan->position().y});
    if (touch_point.x < kFarEnough) return;
    beginScript();
    dustpan->run(slideAudiblyBy(kOffstage));
    scheduleLevelEnd();
}

void ToyCleanRoomView::releaseDustpan() {
    beginScript();
    dustpan->run(moveTo(0.5s, tool_home_position));
    hintDustpan(0.5s);
    waitInAfter(0.5s, Stage::PickDustpan);
}

}  // namespace sudsworth
