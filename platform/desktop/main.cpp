#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/application_frame.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/heap.h"
#include "platform/desktop/window_size.h"

namespace {

namespace fs = std::filesystem;

// Said in words rather than as this user's folder, so that the manual page made from it holds for everyone.
constexpr const char* kDataHelp =
    "Where progress is saved (by default $XDG_DATA_HOME/sudsworth, or ~/.local/share/sudsworth)";

/// Beside the program in a build folder, or with the shared data of the prefix that it is installed in.
fs::path findAssets() {
    const platform::Handle<char, SDL_free> base(SDL_GetBasePath());
    const fs::path home = base ? base.get() : ".";
    fs::path beside = home / "assets";
    fs::path installed = (home / SUDSWORTH_INSTALLED_ASSETS).lexically_normal();
    if (fs::is_directory(beside)) return beside;
    if (fs::is_directory(installed)) return installed;
    throw std::runtime_error("no assets folder at " + beside.string() + " or " + installed.string());
}

int play(int argc, char** argv) {
    bool fullscreen = false;
    std::string window = "1024x768";
    std::string data = platform::userDataFolder();

    CLI::App options("Sudsworth, a house-cleaning game for small children", "sudsworth");
    options.set_version_flag("--version", "Sudsworth " SUDSWORTH_VERSION);
    options.add_flag("--fullscreen", fullscreen, "Fill the screen");
    options.add_option("--window", window, "The window's first size")
        ->type_name("WxH")
        ->capture_default_str();
    options.add_option("--data", data, kDataHelp)->type_name("DIR");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return options.exit(helpOrVersion);
    }

    platform::keepHeapLean();
    sudsworth::ApplicationFrame application;
    platform::Desktop desktop({platform::parseWindowSize(window), fullscreen, findAssets(), data});
    desktop.run(application);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return play(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "sudsworth: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
