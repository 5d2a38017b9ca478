#pragma once

#include <filesystem>

#include "engine/engine.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/file_storage.h"
#include "platform/sdl/input.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window.h"

namespace platform {

struct DesktopOptions {
    engine::Size window{};
    bool fullscreen = false;
    std::filesystem::path assets{};
    std::filesystem::path data{};
    /// If set, takes the game's calls in place of the desktop's stand-in. It must outlive the desktop.
    engine::Host* host = nullptr;
};

/// An engine in a window, running in real time.
class Desktop {
public:
    /// Throws if there is no display.
    explicit Desktop(const DesktopOptions& options);

    /// Launches the application, which must outlive this, and returns when the window is closed.
    /// Throws if it cannot start.
    void run(engine::Application& application);

private:
    /// In the background, first sleeps until there is one.
    void handleEvents();
    void draw();

    // The engine is destroyed before what it stands on, and the notice's lettering before the window.
    Window window_;
    std::filesystem::path assets_;
    SdlAudio audio_;
    FileStorage storage_;
    Notice notice_;
    DesktopHost host_{notice_};
    NoAnalytics analytics_;
    engine::Engine engine_;
    Input input_{engine_};
    bool closed_ = false;
};

}  // namespace platform
