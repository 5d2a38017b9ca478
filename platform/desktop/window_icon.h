#pragma once

#include <SDL.h>

#include <filesystem>

namespace platform {

/// The picture that the desktop's menus show for the game, as the built assets hold it.
inline constexpr const char* kWindowIcon = "app_icon.png";

/// Gives the window the game's own icon for its title bar and the task bar. Without the picture the window
/// keeps the desktop's generic one, and the reason is logged.
void showGameIcon(SDL_Window& window, const std::filesystem::path& assets);

}  // namespace platform
