/*
 * Checks the loading screen between two levels: how its bar fills, which level opens after it and
 * when the review request comes. Each test shows the screen afresh and lets time pass to just
 * before or just after a deadline.
 */
#include "menus/between_levels_screen.h"
#include "tests/menus/menu_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;

class BetweenLevels : public testing::Test, public MenuGame {
protected:
    // The global LEVEL_NO has to be set before the screen is created. Clearing the recording comes
    // last, so that counts begin with this visit.
    void visitBefore(int level) {
        LEVEL_NO = level;
        show(LoadingScreen_Complete::createScene());
        recording.clear();
    }

    std::string percentText() {
        for (const Node* node : nodes()) {
            if (const auto* label = dynamic_cast<const Label*>(node)) return label->text();
        }
        return {};
    }
};

TEST_F(BetweenLevels, OpensTheNextLevelByItselfWithoutAnInterstitialOrABreakInTheMusic) {
    visitBefore(kBike);
    wait(0.85s);
    EXPECT_EQ(percentText(), "  1%");
    wait(10.35s);
    EXPECT_EQ(percentText(), "100%");
    EXPECT_THAT(takeCalls(), ElementsAre("rectangleBannerHide", "hideIconAd", "bannerAdTop"));
    wait(0.2s);
    EXPECT_EQ(screenName(), kBikeScreen);
    EXPECT_EQ(savedPlays(kBike), 1);
    EXPECT_EQ(recording.timesPlayed(kMusic), 0);
}

TEST_F(BetweenLevels, AsksForAReviewOnceAVisitPastHalfWay) {
    RateUsManage = true;
    for (int visit = 0; visit < 2; ++visit) {
        visitBefore(kBike);
        wait(5.8s);
        EXPECT_EQ(timesCalled("Review_Popup"), 0);
        wait(4s);
        EXPECT_EQ(timesCalled("Review_Popup"), 1);
    }
}

TEST_F(BetweenLevels, ATapJustBeforeTheBarIsFullIsCountedOnce) {
    visitBefore(kBike);
    // At 10.5 seconds the bar is not yet full and the tap decides the level; at 11 seconds, in the
    // test below, it changes nothing.
    wait(10.5s);
    tapOn(buttonOf(2));
    wait(1s);
    EXPECT_EQ(LEVEL_NO, 2);
    EXPECT_EQ(savedPlays(2), 1);
    EXPECT_EQ(savedPlays(kBike), 0);
}

TEST_F(BetweenLevels, ATapJustAfterTheBarIsFullIsTooLate) {
    visitBefore(kBike);
    wait(11s);
    tapOn(buttonOf(2));
    wait(1s);
    EXPECT_EQ(screenName(), kBikeScreen);
    EXPECT_EQ(savedPlays(2), 0);
}

}  // namespace
}  // namespace sudsworth::test
