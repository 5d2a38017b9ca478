#include <algorithm>
#include <optional>

#include "levels/common/sight.h"
#include "levels/study_laundry_toys/study_room/study_room_view.h"

namespace sudsworth {
namespace {

/// A chore is done once its percentage has passed this.
constexpr float kEnough = 98;
constexpr double kSprayStep = 0.4;

}  // namespace

Sprite& StudyRoomView::moveTool() {
    const Tool& held = tool(*heldTool_);
    held.use->setPosition(touch_point + held.grip);
    return *held.use;
}

// --- Scrubbing: the dirt fades ---

bool StudyRoomView::scrub(Sprites dirt, std::size_t index, const Stroke& stroke) {
    playThrottled(stroke.sound, *sound_throttle);
    progress_back->advance(stroke.barStep);
    dirt[index]->setOpacity(dirt[index]->opacity() - stroke.opacityStep);
    if (!dirtShows(*dirt[index])) {
        dirt[index]->setOpacity(0);
        guide_arrows[index]->setScale(0);
    }
    // Once none of it can be seen, the chore is done, however full the bar.
    if (progress_back->percentage() <= kEnough &&
        std::ranges::any_of(dirt, [](const Sprite* trace) { return dirtShows(*trace); }))
        return false;
    for (Sprite* trace : dirt) trace->setOpacity(0);
    return true;
}

void StudyRoomView::removeWebs() {
    constexpr Stroke kStroke{{"Web_Clean.mp3", 0.42s}, 0.3968, 4};
    const Sprite& duster = moveTool();
    for (std::size_t i = 0; i < webs.size(); ++i) {
        if (!reachesDirt(duster, *webs[i]) || !dirtShows(*webs[i])) continue;
        if (scrub(webs, i, kStroke)) return finishTool(kScreenCentre, nextTool(Spray));
    }
}

void StudyRoomView::scrubWalls() {
    constexpr Stroke kStroke{{"sponge.mp3", 0.63s}, 0.3333, 5};
    constexpr std::size_t kSpotsOnFurniture = 2;  // the sponge lies flat on those
    Sprite& sponge = moveTool();
    for (std::size_t i = 0; i < wall_dusts.size(); ++i) {
        // The dirt as it is drawn: a drip runs far below the box that the arrow points at.
        if (!reachesDirt(sponge, *wall_dusts[i]) || !dirtShows(*wall_dusts[i])) continue;
        sponge.setPicture(i < kSpotsOnFurniture ? "SRV_Sponge_Use_2.png" : "SRV_Sponge_Use_1.png");
        if (!scrub(wall_dusts, i, kStroke)) continue;
        return finishTool(kScreenCentre, after(kToolGap, [this] {
                              inviteToPick(booksPutAway_);
                              unlock();
                          }));
    }
}

bool StudyRoomView::scrubFloor(Sprites dirt, const Stroke& stroke) {
    const Sprite& use = moveTool();
    for (std::size_t i = 0; i < dirt.size(); ++i) {
        if (!reachesDirt(use, *dirt[i]) || !dirtShows(*dirt[i])) continue;
        tool(*heldTool_).particle->setVisible(true);
        if (scrub(dirt, i, stroke)) return true;
    }
    return false;
}

void StudyRoomView::sweep() {
    if (!scrubFloor(floor_dusts, {{"Torbe_broom.mp3", 0.84s}, 0.4, 2})) return;
    finishTool({512, 133}, after(kToolGap, [this] {
                   inviteTo(*cup_fallen);
                   unlock();
               }));
}

void StudyRoomView::mop() {
    if (!scrubFloor({&coffee_stain, 1}, {{"mop.mp3", 0.79s}, 0.4, 1})) return;
    finishTool(coffee_stain->position(), after(kToolGap, [this] {
                   inviteTo(*tablet);
                   unlock();
               }));
}

// --- Spraying ---

bool StudyRoomView::sprayAt(const Sprite& target, const Sprite* orTarget) {
    const Sprite& spray = moveTool();
    if (!reachesDirt(spray, target) && (orTarget == nullptr || !reachesDirt(spray, *orTarget))) return false;
    hide_arrow_method(true);
    return true;
}

void StudyRoomView::setWetness(int opacity) {
    for (Sprite* drop : water_drops) drop->setOpacity(opacity);
}

void StudyRoomView::sprayWindow() {
    const Sprite& glass = window_clipper->dust();
    if (!sprayAt(glass)) return;
    progress_back->advance(kSprayStep);
    setWetness(wetness() + 1);
    if (progress_back->percentage() <= kEnough) return;
    setWetness(kOpaque);
    finishTool(glass.position(), nextTool(Wiper));
}

void StudyRoomView::sprayTablet() {
    if (!sprayAt(tablet_clipper->dust())) return;
    progress_back->advance(kSprayStep);
    setWetness(wetness() + (progress_back->percentage() <= 50 ? 2 : -2));  // it soaks in as it goes on
    if (progress_back->percentage() <= kEnough) return;
    setWetness(0);
    finishTool(tablet_screen->position(), nextTool(Napkin));
}

void StudyRoomView::waterFlower() {
    if (!sprayAt(*vase_upright, flower))
        return;  // the child waters the vase, and the flower that grows in it
    flower_timer->addPercentage(kSprayStep);
    flower->setScale(kSprout +
                     (1 - kSprout) * flower_timer->percentage() / 100);  // from a sprout to full size
    if (flower_timer->percentage() <= kEnough) return;
    flower->setScale(1);
    finishTool(vase_upright->position(), after(1.5s, [this] { ViewCompleteParticle(); }));
}

// --- Wiping: the dirt goes where the tool passes ---

int StudyRoomView::rubOff(RubOffSurface& surface, const RubSound& rubSound) {
    // Only where the cloth or the blade is on the dirt does it wipe, and count what it has wiped.
    const Sprite& tool = moveTool();
    if (!reachesDirt(tool, surface.dust())) return 0;
    hide_arrow_method(true);
    playThrottled(rubSound, *sound_throttle);
    surface.wipe(touch_before, touch_point);
    return surface.countReachedAlong(tool, fingerBefore(), finger());
}

void StudyRoomView::wipeWindow() {
    const int counted = rubOff(*window_clipper, {"wiper.mp3", 1.28s});
    if (!window_clipper->isClean()) return setWetness(wetness() - 4 * counted);
    window_clipper->clearAway();
    setWetness(0);
    finishTool(window_clipper->dust().position(), nextTool(Sponge));
}

void StudyRoomView::wipeTablet() {
    rubOff(*tablet_clipper, {"towel.mp3", 0.65s});
    // The napkin takes on the dirt that it has wiped off.
    if (!tablet_clipper->isClean())
        return napkin_dirt->setOpacity(static_cast<int>(kOpaque * tablet_clipper->wipedShare()));
    tablet_clipper->clearAway();
    tablet_smears->setVisible(false);
    napkin_dirt->setOpacity(kOpaque);
    finishTool(tablet_clipper->dust().position(), after(2s, [this] {
                   inviteTo(*vase_fallen);
                   unlock();
               }));
    closeTablet();
}

}  // namespace sudsworth
