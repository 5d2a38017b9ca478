#include "levels/common/praise.h"

#include <array>

namespace sudsworth {
namespace {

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

void PraiseCycle::speak(Node& throttle, Seconds pause) {
    if (!throttle.isIdle()) return;
    throttle.run(delay(pause));
    audio().play(kLines[spoken_++ % kLines.size()]);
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
