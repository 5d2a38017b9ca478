#pragma once

// The icon ad, and what the promotion buttons do on the screens that give them a sound.

#include "app/prelude.h"

namespace sudsworth {

/// Adds the icon ad's frame. If an icon ad is ready, both show at `framePoint`; if not, neither ever does.
Sprite* addIconAd(Node& screen, Vec2 framePoint);

void openMoreGames();
void openVideoSponsor();
void openShare();

}  // namespace sudsworth
