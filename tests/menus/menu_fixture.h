#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "menus/coin_panal.h"
#include "tests/support/game.h"

namespace sudsworth::test {

using Calls = std::vector<std::string>;

/// The real level that these tests open.
inline constexpr int kBike = 12;
inline constexpr const char* kBikeScreen = "BikeCleaningView";
inline constexpr const char* kMusic = "background_music_01.mp3";

/// As much of a level as the menus can tell: a coin panel and the banner squeeze.
class BareLevel final : public Layer {
public:
    BareLevel() {
        viewScale(*this);
        listenToTouches(Touches::Swallowed);
    }

    coin_panal* panel = add<coin_panal>();
    int touches = 0;

private:
    bool onTouchBegan(const Touch& /*touch*/) override {
        ++touches;
        return true;
    }
};

/// A launched game, with what it takes to work its menus.
class MenuGame : public Game {
public:
    explicit MenuGame(const RigOptions& options = {}) : Game(options) {
        launch();
        recording.clear();
    }

    BareLevel& playBareLevel(int number) {
        LEVEL_NO = number;
        show(Scene::holding<BareLevel>());
        return *screen<BareLevel>();
    }

    Vec2 spotOf(const std::string& picture) { return sprite(picture).screenBox().centre(); }
    void tapOn(const std::string& picture) { tap(spotOf(picture)); }

    static std::string buttonOf(int level) { return "Exit_Level_" + std::to_string(level) + ".png"; }

    /// Drags the list until a level's button is in view, and lets it come to rest.
    void scrollTo(int level) {
        for (int drags = 0; drags < 12 && spotOf(buttonOf(level)).y < 160; ++drags) {
            const double x = spotOf(buttonOf(level)).x;
            down({x, 250});
            move({x, 500});
            wait(0.2s);
            up();
        }
        wait(0.5s);
    }

    int savedPlays(int level) { return engine.userDefaults().getInt("LevelPlay" + std::to_string(level)); }
    int timesCalled(const std::string& method) const {
        return static_cast<int>(std::ranges::count(recording.hostCalls(), method));
    }

    /// The host calls since the recording was last cleared. The hiding of the icon ad reads "hideIconAd".
    Calls takeCalls() {
        Calls calls;
        for (const Event& event : recording.events) {
            const auto* call = std::get_if<HostEvent>(&event);
            if (call == nullptr || call->method == "bannerHeight") continue;
            const bool hidesIcon = call->method == "showIconAd" && call->arguments.at(2) == HostValue(0);
            calls.push_back(hidesIcon ? "hideIconAd" : call->method);
        }
        recording.clear();
        return calls;
    }

    /// Of the music that can be heard; 0 if there is none.
    double musicVolume() const {
        for (const auto& [id, voice] : speaker.voices) {
            if (voice.sound.file == kMusic && !voice.paused) return voice.sound.volume;
        }
        return 0;
    }
};

}  // namespace sudsworth::test
