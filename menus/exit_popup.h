#pragma once

#include <functional>
#include <string>

#include "menus/level_chooser.h"

namespace sudsworth {

/// Pushed over a level: asks whether to leave it, and offers the others beside the question.
class Exit_PopUp_Ad_View final : public LevelChooser {
public:
    static ScenePtr scene() { return Scene::holding<Exit_PopUp_Ad_View>(); }

    Exit_PopUp_Ad_View();

private:
    /// The button acts as soon as it is touched.
    Node* addPanelButton(const std::string& picture, Vec2 position, std::function<void()> action);
    void Yes_touchEvent();
    void No_touchEvent();
};

}  // namespace sudsworth
