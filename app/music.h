#pragma once

namespace sudsworth {

inline constexpr double kQuietMusic = 0.1;
inline constexpr double kNormalMusic = 0.3;

void startMusic(double volume);
/// Starts the music again if it was stopped. Music that is playing or paused stays as it is.
void keepMusicAlive(double volume);

}  // namespace sudsworth
