/*
 * Checks what the menus ask of the host: the ad calls made on opening, the calls behind the
 * promotion buttons, and the animation that draws the eye to one button at a time. The host's
 * answers are scripted before a screen is created, because the screen asks for them as it opens.
 * Expected calls are compared as whole ordered lists, so an extra, missing or swapped call fails
 * the test.
 */
#include <array>
#include <set>

#include "app/quorvel.h"
#include "menus/between_levels_screen.h"
#include "menus/exit_popup.h"
#include "menus/home_screen.h"
#include "menus/main_level_list.h"
#include "menus/play_more_popup.h"
#include "tests/menus/menu_fixture.h"

namespace sudsworth::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Menus, ArrangeTheAdsAsTheyOpen) {
    struct Case {
        ScenePtr (*create)();
        Calls first;
        Vec2 iconCorner;
        bool dropsRewardListener;
    };
    const auto cases = std::to_array<Case>({
        {MainScreen::createScene, {"rectangleBannerHide", "hideBanner"}, {35, 40}, true},
        {LevelScreenScrollNew::createScene,
         {"showRectangleBanner", "hideIconAd", "hideBanner"},
         {312, 618},
         true},
        {LoadingScreen_Complete::createScene,
         {"showRectangleBanner", "hideBanner", "interstitialAd"},
         {510, 248},
         true},
        {Exit_PopUp_Ad_View::scene, {"showRectangleBanner", "hideBanner", "hideIconAd"}, {510, 148}, true},
        {PlayArea_NewScreen::createScene, {"hideBanner", "hideIconAd"}, {30, 51}, false},
    });
    for (const auto& each : cases) {
        for (const bool iconReady : {false, true}) {
            MenuGame game;
            struct : QuorvelRewardListener {
            } listener;
            // Set before the screen is created, so that a null pointer afterwards proves that the
            // screen cleared it. PlayArea_NewScreen is the one case that must leave it in place.
            Quorvel::setQuorvelRewardListener(&listener);
            game.host.answer("isIconLoaded", iconReady ? "YES" : "NO");
            game.show(each.create());
            SCOPED_TRACE(game.screenName());

            EXPECT_EQ(quorvelRewardListener == nullptr, each.dropsRewardListener);
            // The ad picture exists either way, since spotOf needs its sprite. Without a loaded
            // icon its centre lies outside the design area.
            EXPECT_EQ(Rect::of(kDesignSize).contains(game.spotOf("ad.png")), iconReady);
            if (iconReady) {
                // The last event so far must be the host call that places the icon, as std::get
                // throws on another kind of event. For MainScreen its arguments are 35, 40, 100,
                // 100.
                EXPECT_THAT(std::get<HostEvent>(game.recording.events.back()).arguments,
                            ElementsAre(static_cast<int>(each.iconCorner.x),
                                        static_cast<int>(each.iconCorner.y), 100, 100));
            }
            Calls expected = each.first;
            // Every screen ends by asking about the icon and then showing or hiding it. The hiding
            // is recorded as showIconAd with a zero third argument, which takeCalls renames.
            expected.insert(expected.end(), {"isIconLoaded", iconReady ? "showIconAd" : "hideIconAd"});
            // Calls are collected only after two more seconds, so one that a screen makes late
            // would show up as an extra.
            game.wait(2s);
            EXPECT_THAT(game.recording.missing(), IsEmpty());
            EXPECT_EQ(game.takeCalls(), expected);
        }
    }
}

TEST(Menus, HandTheirPromotionButtonsToTheHost) {
    const Calls more{"moreApps"};
    const Calls video{"showVideoSponsorAdsMethod"};
    const Calls share{"firebaseEvent", "shareLink"};
    struct Case {
        ScenePtr (*create)();
        const char* button;
        Calls calls;
        Calls sounds;
        // A guarded button ignores a tap that follows too soon on one it accepted. Cases that
        // leave this out take every tap.
        bool guarded = false;
    };
    const auto cases = std::to_array<Case>({
        {MainScreen::createScene, "more_game_button.png", more, {"genral_click.mp3"}},
        {MainScreen::createScene, "WelkYoutube_Btn.png", video, {"chat.mp3"}},
        {MainScreen::createScene, "Whatsapp.png", share, {"chat.mp3"}},
        {LevelScreenScrollNew::createScene, "more_game_button.png", more, {"genral_click.mp3"}},
        {LevelScreenScrollNew::createScene, "WelkYoutube_Btn.png", video, {"chat.mp3"}},
        {LoadingScreen_Complete::createScene, "more_game_button.png", more, {"button_tap.mp3"}},
        {LoadingScreen_Complete::createScene, "WelkYoutube_Btn.png", video, {"chat.mp3"}},
        {Exit_PopUp_Ad_View::scene, "New_More.png", more, {}},
        {Exit_PopUp_Ad_View::scene, "WelkYoutube_Btn.png", video, {}},
        {PlayArea_NewScreen::createScene, "more_game_button.png", more, {"button_touch.ogg"}, true},
        {PlayArea_NewScreen::createScene, "WelkYoutube_Btn.png", video, {"chat.mp3"}},
        {PlayArea_NewScreen::createScene, "Whatsapp.png", share, {"chat.mp3"}},
        {Scene::holding<BareLevel>, "more_game_button.png", more, {"tapbutton.mp3"}, true},
        {Scene::holding<BareLevel>, "YoutubeBtnPlay.png", video, {"tapbutton.mp3"}, true},
    });
    for (const auto& each : cases) {
        MenuGame game;
        game.show(each.create());
        SCOPED_TRACE(game.screenName() + " " + each.button);
        // The three taps come after 2.1 s, then 0.5 s, then 0.6 s. A guarded button takes the
        // first, ignores the second and takes the third, so its pause ends somewhere between 0.5 s
        // and about 1.1 s after the accepted tap.
        for (const Seconds pause : {2.1s, 0.5s, 0.6s}) {
            game.wait(pause);
            // Cleared after the wait, so that only what the tap itself causes is compared.
            game.recording.clear();
            game.tapOn(each.button);
            const bool deaf = each.guarded && pause == 0.5s;
            EXPECT_EQ(game.recording.sounds(), deaf ? Calls{} : each.sounds);
            EXPECT_EQ(game.takeCalls(), deaf ? Calls{} : each.calls);
        }
    }
}

TEST(Menus, InviteATapOnEachButtonInTime) {
    MenuGame game;
    game.show(MainScreen::createScene());
    game.wait(1s);
    std::set<std::string> stirred;
    const auto stirring = [&] {
        Calls pictures;
        for (const Node* node : game.nodes()) {
            // A scale other than 1 marks a node in mid-animation. The cast to a reference throws
            // if such a node is no sprite, so anything else that scales fails the test too.
            if (node->scale() != Scale(1))
                pictures.push_back(dynamic_cast<const Sprite&>(*node).pictureName());
        }
        return pictures;
    };
    // One round lasts 0.1 + 3.9 = 4 s, and the second waited above lines the rounds up with the
    // animation: at 1.1 s one button stirs, at 5 s all are at rest, at 5.1 s one stirs again. If
    // rounds drifted from that period, the checks would land at the wrong moments.
    for (int round = 0; round < 40; ++round) {
        game.wait(0.1s);
        ASSERT_EQ(stirring().size(), 1U);
        stirred.insert(stirring().front());
        game.wait(3.9s);
        EXPECT_THAT(stirring(), IsEmpty());
    }
    // The set drops repeats and sorts by character code, so the names must be listed with capitals
    // before small letters.
    EXPECT_THAT(stirred, ElementsAre("WelkYoutube_Btn.png", "Whatsapp.png", "ad.png", "more_game_button.png",
                                     "play_button_msvum.png"));
}

}  // namespace
}  // namespace sudsworth::test
