/*
 * Plays the spoken praise, the cheer and the sounds of a placed thing. Praise passes a gate:
 * speakPraise compares the game time with the shared PraiseSpokenUntil and, if it plays the line,
 * moves that time on by the line's length. PraiseCycle puts a second gate, the caller's node, in
 * front of it. The cheer and the placing sounds go straight to the audio and heed neither.
 */
#include "levels/common/praise.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "app/shared_state.h"

namespace sudsworth {
namespace {

/// Each word of praise and how long it is spoken, rounded up to the next 10 ms. A test holds these to the
/// sound files.
constexpr std::array<std::pair<std::string_view, Seconds>, 21> kLengths{{
    {"amazing.mp3", 0.66s},
    {"awesome.mp3", 0.5s},
    {"perfect.mp3", 0.81s},
    {"fantastic.mp3", 1.03s},
    {"great.mp3", 0.39s},
    {"welldone.mp3", 0.6s},
    {"wonderful.mp3", 0.74s},
    {"you_are_very_telented.mp3", 1.37s},
    {"you_have_got_skills.mp3", 1.34s},
    {"excellent.mp3", 0.63s},
    {"appreciation_sound_1.mp3", 0.62s},
    {"appreciation_sound_2.mp3", 0.61s},
    {"appreciation_sound_3.mp3", 0.7s},
    {"appreciation_sound_4.mp3", 0.83s},
    {"appreciation_sound_5.mp3", 0.53s},
    {"appreciation_sound_6.mp3", 0.77s},
    {"appreciation_sound_7.mp3", 0.55s},
    {"appreciation_sound_8.mp3", 0.82s},
    {"appreciation_sound_9.mp3", 0.71s},
    {"appreciation_sound_10.mp3", 0.61s},
    {"appreciation_sound_11.mp3", 0.78s},
}};

// Each name must also stand in kLengths: one missing there would count as zero long, and the next
// praise could start over it.
constexpr std::array kLines{"amazing.mp3",
                            "awesome.mp3",
                            "perfect.mp3",
                            "fantastic.mp3",
                            "great.mp3",
                            "welldone.mp3",
                            "wonderful.mp3",
                            "you_are_very_telented.mp3",
                            "you_have_got_skills.mp3",
                            "excellent.mp3"};

}  // namespace

bool speakPraise(const std::string& line) {
    const Ticks now = gameTime();
    if (now < PraiseSpokenUntil) return false;
    // After "great.mp3" calls are refused for 0.39 s; one at the very end time is let through.
    PraiseSpokenUntil = now + toTicks(praiseLength(line));
    audio().play(line);
    return true;
}

Seconds praiseLength(const std::string& line) {
    const auto* known = std::ranges::find(kLengths, line, &std::pair<std::string_view, Seconds>::first);
    return known == kLengths.end() ? Seconds{} : known->second;
}

void PraiseCycle::speak(Node& throttle, Seconds pause) {
    if (!throttle.isIdle()) return;
    if (!speakPraise(kLines[spoken_ % kLines.size()])) return;
    ++spoken_;
    throttle.run(delay(pause));
}

void cheerWithConfetti(Node& level) {
    level.addParticles("View_End.plist", {384, 512}, {.z = 101})->setDuration(2s);
    audio().play("cheer.mp3");
}

void Intersects_Sound() {
    audio().play("bubble_pop.mp3");
    audio().play("jumping.mp3");
}

}  // namespace sudsworth
