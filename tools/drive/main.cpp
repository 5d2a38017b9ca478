/*
 * Reads the options, sets up storage for progress and then answers commands from standard input
 * until it ends. Exceptions that escape this setup or the serving loop end the program with a
 * message and a failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <stdexcept>

#include "engine/services/log.h"
#include "platform/desktop/file_storage.h"
#include "platform/desktop/window_size.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/driver.h"

namespace {

using namespace sudsworth;

void serve(const test::RigOptions& rig) {
    if (!std::filesystem::is_directory(rig.assets))
        throw std::runtime_error("no assets folder at " + rig.assets);
    // Logs go to stderr because stdout carries the answers, one line each.
    engine::setLogSink([](LogLevel /*level*/, std::string_view line) { std::cerr << line << '\n'; });
    drive::Driver driver(rig);
    // endl flushes, so a program that waits for the answer through a pipe gets it before it sends
    // the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << driver.execute(line) << std::endl;
}

int run(int argc, char** argv) {
    std::uint32_t seed = 1;
    std::string data;
    std::string window = "1024x768";

    CLI::App options("Runs Sudsworth without a display: one command a line in, one line of JSON out",
                     "sudsworth-drive");
    options.add_option("--seed", seed, "Seeds the game's random draws")
        ->type_name("N")
        ->capture_default_str();
    options.add_option("--data", data, "Where progress is saved; else a temporary folder")->type_name("DIR");
    options.add_option("--window", window, "The frame's size")->type_name("WxH")->capture_default_str();
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return options.exit(help);
    }

    // Declared before `storage` so that the folder is destroyed after it. It stays empty if --data
    // names a folder.
    std::optional<test::TemporaryFolder> scratch;
    platform::FileStorage storage(data.empty() ? scratch.emplace().path().string() : data);
    serve({.seed = seed, .window = platform::parseWindowSize(window), .storage = &storage});
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "sudsworth-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
