#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/rig.h"

namespace sudsworth::test {

struct Outcome {
    /// -1 after a crash.
    int status = 0;
    /// Of standard output.
    std::vector<std::string> lines;
};

/// Runs a shell command in the folder that holds the built programs.
inline Outcome runInBuildFolder(const std::string& command) {
    const std::string folder = std::filesystem::path(builtAssets()).parent_path();
    std::FILE* pipe = popen(("cd '" + folder + "' && " + command).c_str(), "r");
    Outcome outcome;
    std::string line;
    for (int next = std::fgetc(pipe); next != EOF; next = std::fgetc(pipe)) {
        if (next == '\n') {
            outcome.lines.push_back(std::exchange(line, {}));
        } else {
            line += static_cast<char>(next);
        }
    }
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

}  // namespace sudsworth::test
