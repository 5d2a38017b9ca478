/*
 * Starts this same executable again as a child process and trades messages with it over two pipes:
 * one byte asks for a picture, one raw double brings back its cost in milliseconds. The
 * constructor and drawPicture run in the parent, answerPictures in the child. Both run one binary,
 * so the double crosses as plain bytes.
 */
#include "tools/bench/bare_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/application_frame.h"
#include "tools/bench/machine.h"
#include "tools/bench/measure.h"

namespace sudsworth::bench {
namespace {

constexpr char kRequest = 'p';

/// The environment of this process, with the rasteriser's threads set as said.
std::vector<std::string> environmentWith(const std::string& rasteriserThreads) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        // The 15 characters compared include the equals sign, so only that exact name is dropped.
        // An inherited value would otherwise stand beside the one added below.
        if (std::strncmp(*variable, "LP_NUM_THREADS=", 15) != 0) variables.emplace_back(*variable);
    }
    const std::string threads = rasteriserThreads.empty()
                                    ? std::to_string(std::max(1U, std::thread::hardware_concurrency()))
                                    : rasteriserThreads;
    variables.push_back("LP_NUM_THREADS=" + threads);
    return variables;
}

// The pointers borrow the strings' own buffers, so `strings` must outlive them unchanged. The null
// at the end tells posix_spawn where the list stops.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& string : strings) pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

BareProgram::BareProgram(const std::string& rasteriserThreads) {
    std::array<int, 2> requests{-1, -1};
    std::array<int, 2> answers{-1, -1};
    if (pipe(requests.data()) != 0 || pipe(answers.data()) != 0) {
        throw std::runtime_error("cannot start the bare program");
    }
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, requests[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    // The actions run in the order added, so the copies exist before the originals close. With
    // requests[1] left open, the child would hold its own input open and never see it end.
    for (const int end : {requests[0], requests[1], answers[0], answers[1]}) {
        posix_spawn_file_actions_addclose(&actions, end);
    }
    std::vector<std::string> arguments{"sudsworth-bench", "--bare"};
    std::vector<std::string> environment = environmentWith(rasteriserThreads);
    const int failed = posix_spawn(&pid_, "/proc/self/exe", &actions, nullptr, pointersTo(arguments).data(),
                                   pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // With answers[1] still open here, a read would block for ever after the child died instead of
    // meeting the end of the pipe.
    close(requests[0]);
    close(answers[1]);
    requests_ = requests[1];
    answers_ = answers[0];
    if (failed != 0) {
        pid_ = -1;
        throw std::runtime_error("cannot start the bare program");
    }
}

// Its input ends, and it stops.
BareProgram::~BareProgram() {
    // This must come before waitpid, since the closed pipe is what ends the child's loop.
    close(requests_);
    close(answers_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

double BareProgram::drawPicture() {
    double milliseconds = 0;
    if (write(requests_, &kRequest, 1) != 1 ||
        read(answers_, &milliseconds, sizeof milliseconds) != sizeof milliseconds) {
        throw std::runtime_error("the bare program stopped");
    }
    return milliseconds;
}

void answerPictures() {
    platform::Window window(kDesignSize, false);
    window.open("Sudsworth", ApplicationFrame().contextAttributes());
    const platform::Image picture = uploadYardstick(window.sdlRenderer());
    for (char request = 0; read(STDIN_FILENO, &request, 1) == 1;) {
        // The upload is done before the loop, so only the copy and the wait for its pixels are
        // timed.
        const double milliseconds = millisecondsOf(Clock::Process, [&] {
            SDL_RenderCopy(&window.sdlRenderer(), picture.texture.get(), nullptr, nullptr);
            finishDrawing(window.sdlRenderer());
        });
        if (write(STDOUT_FILENO, &milliseconds, sizeof milliseconds) != sizeof milliseconds) return;
    }
}

}  // namespace sudsworth::bench
