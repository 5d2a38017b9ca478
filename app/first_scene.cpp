/*
 * Decides which menu scene the game opens with, so that `onLaunched` need not name it.
 */
#include "app/first_scene.h"

#include "menus/start_up_screen.h"

namespace sudsworth {

ScenePtr createFirstScene() {
    return LandscapeTaveliLoadingScreen::createScene();
}

}  // namespace sudsworth
