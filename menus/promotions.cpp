/*
 * Places the icon ad in its frame, and has each promotion button play its sound before it calls
 * the advertising code.
 */
#include "menus/promotions.h"

#include "app/ad_sponsor.h"
#include "app/quorvel.h"
#include "app/shared_state.h"

namespace sudsworth {
namespace {

constexpr float kIconSide = 100;
/// The frame has a caption below its opening.
constexpr Vec2 kIconInFrame{0, 10};

}  // namespace

Sprite* addIconAd(Node& screen, Vec2 framePoint) {
    // The frame starts far off screen and stays there if no ad is ready, so callers get a node to
    // animate either way. Readiness is checked once: an ad that loads later does not appear.
    Sprite* frame = screen.addSprite("ad.png", {44000, -350}, {.z = 10});
    if (!Quorvel::isIconADLoaded()) {
        Quorvel::hideIconAd();
        return frame;
    }
    frame->setPosition(framePoint);
    // A `framePoint` of {362, 90} puts the icon at {362, 100}.
    const Vec2 icon = framePoint + kIconInFrame;
    StoreiconadX = static_cast<float>(icon.x);
    StoreiconadY = static_cast<float>(icon.y);
    Quorvel::showIconAd(StoreiconadX, StoreiconadY, kIconSide, kIconSide);
    return frame;
}

void openMoreGames() {
    audio().play("genral_click.mp3");
    Quorvel::showMoreApps();
}

void openVideoSponsor() {
    audio().play("chat.mp3");
    AdSponsor::showVideoSponsorAds();
}

void openShare() {
    audio().play("chat.mp3");
    AdSponsor::setFirebaseEvent("WhatsappClick");
    AdSponsor::shareGame();
}

}  // namespace sudsworth
