#pragma once

#include "app/prelude.h"
#include "engine/engine.h"

namespace sudsworth {

/// The game's application object. A host makes one and launches it on an engine.
class ApplicationFrame final : public Application {
public:
    ContextAttributes contextAttributes() const override;
    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// Keeps the music alive and, the first time there is a top banner, squeezes `node` in below it.
    static void GetBannerHeight(Node& node);
};

/// Runs `GetBannerHeight` on a level's layer now and once a second for as long as it lives.
void viewScale(Node& node);

}  // namespace sudsworth
