/*
 * Lets a level be picked from a wide strip of pictures that scrolls behind a fixed set of buttons.
 * The constructor builds the strip, sets its scroll position and adds the buttons. A touch is used
 * twice: its start is tested against the buttons, its end against the pictures, unless it was a
 * drag. A pick stores the scroll position and LEVEL_NO, and 0.7 s later OpenLevels() reads
 * LEVEL_NO to count and open the level.
 */
#include "menus/legacy/level_screen.h"

#include <string>

#include "app/jelly_bounce.h"
#include "app/level_table.h"
#include "app/quorvel.h"
#include "app/saved_keys.h"
#include "menus/home_screen.h"
#include "menus/promotions.h"

namespace sudsworth {
namespace {

// Measured on the strip, not on the screen. Level n stands at index n - 1.
constexpr std::array<Vec2, MaxLevel> kLevelSpots{{{424, 410},
                                                  {424, 202},
                                                  {734, 410},
                                                  {724, 202},
                                                  {1044, 397},
                                                  {1044, 182},
                                                  {1279, 397},
                                                  {1279, 182},
                                                  {1779, 392},
                                                  {2379, 142},
                                                  {2879, 242},
                                                  {3529, 242}}};
/// The backdrops overlap a little, so that no seam shows.
constexpr std::array kBackdropStretch{1.01, 1.0, 1.001, 1.01, 1.01};

// Tag of a picture that has been picked, which makes onTouchEnded() pass over it.
constexpr int kPicked = 100;
/// A touch that moves this far is a drag.
constexpr double kTapSlack = 10;

void OpenLevels() {
    Quorvel::hideIconAd();
    Quorvel::showInterstitialAds();
    Quorvel::showBannerAdsTop();
    countPlay(LEVEL_NO);
    openLevel(LEVEL_NO);
}

}  // namespace

Level_Screen::Level_Screen() {
    // No level is chosen while the list is open; pick() sets the number.
    LEVEL_NO = 0;
    Quorvel::hideBannerAds();
    Quorvel::hideIconAd();
    Quorvel::removeQuorvelRewardListener();
    loadPlayCounts();

    addStrip();
    placeStrip();
    addButtons();
    listenToTouches(Touches::Shared);
}

void Level_Screen::addStrip() {
    strip_ = add<ScrollView>(ScrollView::Direction::Horizontal, kDesignSize, Size{3800, kDesignSize.height});
    // Behind the layer, which is therefore asked first and shares each touch with it.
    strip_->setZ(-1);
    Node& content = strip_->container();

    Vec2 spot{-512, 384};
    int number = 1;
    for (const double stretch : kBackdropStretch) {
        const std::string picture = numbered("levelscreen_bg%d_lsvum.png", number++);
        // The next backdrop is placed one picture width further right: at a width of 1024, x would
        // go from -512 to 512.
        spot.x += content.addSprite(picture, spot, {.scale = {stretch, 1}})->size().width;
    }
    for (int level = 1; level <= MaxLevel; ++level) {
        const std::string picture = numbered("livingroom_level_lsvum_%d.png", level);
        pictures_[level - 1] = content.addSprite(picture, kLevelSpots[level - 1], {.z = 1});
    }
    stars_ = content.addParticles("SimpleTAskFinishStars2.plist", kFarAway, {.z = 50});
    stars_->stop();
}

void Level_Screen::placeStrip() {
    // pick() stores a position other than 0, so after a pick the strip returns to that place and
    // the tour below is left out.
    if (ScrollLevelPosX != 0) {
        strip_->setOffset(ScrollLevelPosX);
        return;
    }
    // The tour starts at the far end, rests there for 3 s and glides back to offset 0 in 5 s.
    strip_->setOffset(strip_->farOffset());
    strip_->run(after(3s, [this] { strip_->scrollTo(0, 5s); }));
}

void Level_Screen::addButtons() {
    home_ = addSprite("home_button.png", {65, 700}, {.z = 30});
    addSprite("DDBlack_Part.png", {512, 0}, {.z = 10, .anchor = Vec2{0.5, 1}});

    video_ = addSprite("YoutubeButton.png", {688, 699}, {.z = 12, .scale = 0.5});
    video_->run(forever(scaleTo(0.5s, 0.6), scaleTo(0.5s, 0.5)));

    // The random pause is drawn once, as the action is built, so it is the same in each round.
    const Action wobble = forever(scaleTo(0.45s, {1.13, 1}), scaleTo(0.45s, {1, 1.13}), scaleTo(0.45s, 1),
                                  delay(Seconds(randomReal(1, 1.5))));
    moreGames_ = addSprite("more_game_button.png", {173, 705}, {.z = 30, .scale = 0});
    moreGames_->run(sequence(delay(0.9s), scaleTo(0.4s, 1.1, Ease::BackOut), scaleTo(0.5s, 1, Ease::BackOut),
                             delay(0.5s), wobble));
}

bool Level_Screen::onTouchBegan(const Touch& touch) {
    const Vec2 point = fromScreen(touch.point);
    // The button is not idle while it bounces, so further taps do not queue a second scene change.
    if (home_->contains(point) && home_->isIdle()) {
        goHome();
    } else if (moreGames_->contains(point)) {
        audio().play("tapbutton.mp3");
        Quorvel::showMoreApps();
    } else if (video_->contains(point)) {
        openVideoSponsor();
    }
    return true;
}

void Level_Screen::onTouchEnded(const Touch& touch) {
    // A move of (6, 8) has length 10 and counts as a drag; (3, 4) has length 5 and is a tap.
    if ((touch.point - touch.start).length() >= kTapSlack) return;
    // The pictures move with the strip, so the point is converted to its container before they are
    // tested.
    const Vec2 point = strip_->container().fromScreen(touch.point);
    for (int level = 1; level <= MaxLevel; ++level) {
        const Sprite& picture = *pictures_[level - 1];
        if (picture.contains(point) && picture.tag() != kPicked) {
            pick(level);
            return;
        }
    }
}

void Level_Screen::goHome() {
    audio().play("tapbutton.mp3");
    home_->run(sequence(jellyBounce(), call([] { director().replace(MainScreen::createScene()); })));
}

void Level_Screen::pick(int level) {
    // 0 would mean that the strip has never been used.
    ScrollLevelPosX = strip_->offset() == 0 ? 1 : static_cast<float>(strip_->offset());
    LEVEL_NO = level;

    Sprite& picture = *pictures_[level - 1];
    audio().play("Tap Button.mp3");
    picture.setTag(kPicked);
    picture.run(sequence(fadeTo(0.2s, 150), fadeTo(0.2s, kOpaque)));
    stars_->setPosition(picture.position());
    stars_->reset();
    audio().play("particle 1.mp3");
    // Leaves time for the 0.4 s flash of the picture before the level opens.
    scheduleOnce("OpenLevels", 0.7s, OpenLevels);
}

}  // namespace sudsworth
