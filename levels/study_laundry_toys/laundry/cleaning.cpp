// The five tools that rub. Each counts moves of the finger, not time or distance.

#include <algorithm>

#include "levels/common/sight.h"
#include "levels/study_laundry_toys/laundry/laundry_view.h"

namespace sudsworth {
namespace {

constexpr int kSpraysToDrip = 12;
// Five spots of 51 sprays at 0.4048 each move the bar by about 103.2 in all.
constexpr int kSpraysToWet = 51;
constexpr int kWipesToDry = 22;

/// The first and the last drip that each wall spot sets running.
constexpr std::array<std::pair<std::size_t, std::size_t>, 5> kDripsOfSpot{
    {{0, 4}, {5, 9}, {10, 14}, {14, 19}, {19, 24}}};

/// The brush turns round to reach this web, at the left edge of the room.
constexpr std::size_t kLeftmostWeb = 3;
/// Where the cobweb brush's bristles are from the finger that holds it by the handle.
constexpr Vec2 kFingerToBristles{48, 35};

// The first test keeps a finished piece from being rubbed again, which would repeat its burst and
// praise.
bool meetsDirt(const Sprite& tool, const Sprite& dirt) {
    return anyDirtLeft(dirt) && reachesDirt(tool, dirt);
}

bool isAllClean(std::span<Sprite* const> dirt) {
    return std::ranges::none_of(dirt, [](const Sprite* one) { return anyDirtLeft(*one); });
}

}  // namespace

bool LaundryView::isWet(std::size_t spot) const {
    return strokes_[spot] >= kSpraysToWet;
}

void LaundryView::spray() {
    tool().use->setPosition(touch_point);
    for (std::size_t i = 0; i < kWallSpots; ++i) {
        // A wet spot is skipped, so its count stops at 51 and its ring and reward are dealt with
        // once. One move can count for several spots if the mist reaches them.
        if (isWet(i) || !reachesDirt(*tool().use, *wallSpots_[i])) continue;
        playThrottled({"spray.mp3", 0.65s}, *room_bg);
        animateTool("Ld_usetool_12.png");
        progress_back->advance(0.4048);
        if (++strokes_[i] == kSpraysToDrip) setDripsOpacity(i, kOpaque);
        if (!isWet(i)) continue;
        stopLoopSound();
        hideRing(*rings_[i]);
        ToolCompleteParticle(wallSpots_[i]->position(), 1, 0s, "tool_end_qv_3.plist");
    }
    // The least sprayed spot decides: the tool is done when even that one is wet.
    if (std::ranges::min(strokes_) < kSpraysToWet) return;
    tool().particles->setVisible(false);
    Progress_Go();
}

void LaundryView::wipe() {
    constexpr Stroke kWipe{{"towel.mp3", 0.63s}, 4, 0.3175, "tool_end_qv_6.plist"};
    tool().use->setPosition(touch_point + Vec2{0, 80});
    for (std::size_t i = 0; i < kWallSpots; ++i) {
        if (!meetsDirt(*tool().use, *wallSpots_[i])) continue;
        // The drips vanish at exactly the 22nd wipe, so the counts must start from zero for the
        // towel; from the 51 that spraying leaves they would never pass through 22.
        if (++strokes_[i] == kWipesToDry) setDripsOpacity(i, 0);
        if (rub(*wallSpots_[i], i, kWipe)) stopLoopSound();
    }
    if (isAllClean(wallSpots_)) Progress_Go();
}

void LaundryView::brushWebs() {
    constexpr Stroke kBrush{{"brush_spider.mp3", 0.76s}, 4, 0.3175, "tool_end_qv_6.plist"};
    Sprite& brush = *tool().use;
    // Turned round or not, the bristles stay where the finger holds them.
    const auto hold = [&] {
        brush.setPosition(touch_point + Vec2{60, 70});
        // The first position is a rough one, kept if the picture has no mark. Otherwise the brush
        // shifts by the gap between its mark and the wanted point: with the finger at (100, 200),
        // the bristles end at (148, 235).
        if (const std::optional<PlacedMark> end = brush.mark())
            brush.setPosition(brush.position() + touch_point + kFingerToBristles - end->centre());
    };
    hold();
    for (std::size_t i = 0; i < webs_.size(); ++i) {
        if (!meetsDirt(brush, *webs_[i])) continue;
        brush.setFlippedX(i == kLeftmostWeb);
        // Flipping moves the mark to the other side, so the brush must be placed anew before it
        // rubs.
        hold();
        if (rub(*webs_[i], i, kBrush)) stopLoopSound();
    }
    if (isAllClean(webs_)) Progress_Go();
}

void LaundryView::mop() {
    constexpr Stroke kMop{{"mop.mp3", 0.79s}, 1, 0.2024, "tool_end_qv_6.plist"};
    tool().use->setPosition(touch_point);
    for (std::size_t i = 0; i < stains_.size(); ++i) {
        if (!meetsDirt(*tool().use, *stains_[i])) continue;
        animateTool("Ld_usetool_41.png");
        rub(*stains_[i], i, kMop);
    }
    if (!isAllClean(stains_)) return;
    // Reached only when the last stain is gone; finishing the first leaves the sound going.
    stopLoopSound();
    Progress_Go();
}

void LaundryView::sweep() {
    constexpr Stroke kSweep{{"Torbe_broom.mp3", 0.84s}, 1, 0.4048, "tool_end_qv_3.plist"};
    tool().use->setPosition(touch_point);
    if (!reachesDirt(*tool().use, *floorDust_)) return;
    animateTool("Ld_usetool_51.png");
    // The dust is a single piece, so it uses the first ring and its last stroke ends the chore.
    if (!rub(*floorDust_, 0, kSweep)) return;
    tool().particles->setVisible(false);
    stopLoopSound();
    Progress_Go();
}

void LaundryView::setDripsOpacity(std::size_t spot, int opacity) {
    const auto [first, last] = kDripsOfSpot[spot];
    // Both ends are included. Drips 14 and 19 each belong to two neighbouring spots, so the latest
    // call for either spot decides how they look.
    for (std::size_t i = first; i <= last; ++i) drips_[i]->setOpacity(opacity);
}

void LaundryView::animateTool(const char* otherFrame) {
    tool().particles->setVisible(true);
    // This is called on every move that meets dirt; without the check each call would start
    // another endless animation on top of the running one.
    if (!tool().use->isIdle()) return;
    tool().use->run(forever(animate({otherFrame, numbered("Ld_usetool_%d.png", toolNumber_)}, 0.5s)));
}

bool LaundryView::rub(Sprite& dirt, std::size_t ring, const Stroke& stroke) {
    playThrottled(stroke.sound, *room_bg);
    progress_back->advance(stroke.barStep);
    dirt.setOpacity(dirt.opacity() - stroke.opacityStep);
    if (dirtShows(dirt)) return false;
    // What is too faint to show is removed at once, so the dirt does not linger after its ring and
    // reward.
    dirt.setOpacity(0);
    hideRing(*rings_[ring]);
    ToolCompleteParticle(dirt.position(), 1, 0s, stroke.burst);
    return true;
}

}  // namespace sudsworth
