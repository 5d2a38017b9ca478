/*
 * Loops one background track and keeps its id in `soundbg`, by which `keepMusicAlive` tells
 * whether it still plays.
 */
#include "app/music.h"

#include "app/shared_state.h"

namespace sudsworth {

void startMusic(double volume) {
    soundbg = audio().loop("background_music_01.mp3", volume);
}

void keepMusicAlive(double volume) {
    // The volume matters only when a new loop starts; music already looping at 0.1 is not raised
    // to 0.3.
    if (!audio().isLooping(soundbg)) startMusic(volume);
}

}  // namespace sudsworth
