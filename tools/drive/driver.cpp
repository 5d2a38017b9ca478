/*
 * Runs one text command against the game and answers with one line of JSON. `execute` takes the
 * command's word, `obey` finds its handler in a table, and the handler reads its arguments and
 * then acts on the game. Handlers signal failure by throwing, which `execute` turns into an error
 * answer. On success `report` collects the game's state, the events recorded so far and whatever
 * the handler left in `findings_`.
 */
#include "tools/drive/driver.h"

#include <climits>
#include <map>
#include <stdexcept>

#include "app/reward_events.h"
#include "app/shared_state.h"
#include "tests/players/solve.h"
#include "tools/drive/sound_lengths.h"

namespace sudsworth::drive {
namespace {

constexpr int kFarthestPoint = 100'000;
constexpr int kLongestWait = 86'400;
constexpr Seconds kDefaultSolveLimit = 900s;

Vec2 takePoint(Arguments& arguments) {
    const double x = arguments.number("X", -kFarthestPoint, kFarthestPoint);
    return {x, arguments.number("Y", -kFarthestPoint, kFarthestPoint)};
}

/// The optional last argument of a touch.
int takeFinger(Arguments& arguments) {
    // Finger 0 is meant when none is given, so "up" and "up 0" do the same.
    const int finger = arguments.isEmpty() ? 0 : arguments.integer("FINGER", 0, INT_MAX);
    arguments.expectEnd();
    return finger;
}

Seconds takeSeconds(Arguments& arguments) {
    const Seconds time(arguments.number("SECONDS", 0, kLongestWait));
    arguments.expectEnd();
    return time;
}

/// The launch answer is the only one that is a number; even the banner's height is a text.
HostValue takeAnswer(const std::string& method, Arguments& arguments) {
    // The type has to be chosen here by the method's name, because the text "1" alone could be
    // either an int or a string.
    if (method == "isOpenFromList") return arguments.integer("VALUE", INT_MIN, INT_MAX);
    return arguments.rest("VALUE");
}

std::string toLine(const Json& answer) {
    // An indent of -1 keeps the answer on one line. Error texts repeat the caller's input, and the
    // default handler would throw on bytes that are not UTF-8; these are replaced instead, so that
    // an error can still be reported.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

// Effects end when their length has played, as the files say, so that a report shows what was still playing.
Driver::Driver(const test::RigOptions& options) : game_(options) {
    game_.speaker.hearLengths(test::soundLength);
}

std::string Driver::execute(std::string_view line) {
    Arguments arguments(line);
    if (arguments.isEmpty()) return toLine({{"ok", false}, {"error", "no command"}});
    // Outside the try because the catch needs the word; it cannot be missing after the check
    // above.
    const std::string command = arguments.word("COMMAND");
    try {
        // Cleared for each command, or the nodes of an earlier dump would show up again in later
        // answers.
        findings_ = Json::object();
        obey(command, arguments);
        return toLine(report());
    } catch (const std::exception& error) {
        // For example "level: 7 did not open". This path does not empty the recording, so events
        // already in it are left for a later report.
        return toLine({{"ok", false}, {"error", command + ": " + error.what()}});
    }
}

void Driver::obey(const std::string& command, Arguments& arguments) {
    static const std::map<std::string, void (Driver::*)(Arguments&)> kCommands{
        {"launch", &Driver::launch},
        {"level", &Driver::level},
        {"answer", &Driver::answer},
        {"reward", &Driver::reward},
        {"down", &Driver::down},
        {"move", &Driver::move},
        {"up", &Driver::up},
        {"cancel", &Driver::cancel},
        {"wait", &Driver::wait},
        {"background", &Driver::background},
        {"foreground", &Driver::foreground},
        {"solve", &Driver::solve},
        {"shot", &Driver::shot},
        {"dump", &Driver::dump},
    };
    const auto known = kCommands.find(command);
    if (known == kCommands.end()) throw std::invalid_argument("unknown command");
    (this->*known->second)(arguments);
}

Json Driver::report() {
    Json answer{{"ok", true},
                {"time", game_.now().count()},
                {"screen", game_.screenName()},
                {"stack", game_.stackDepth()},
                {"events", describeEvents(game_.recording)}};
    // Must follow `describeEvents` above: each event is reported once, in the first successful
    // answer after it happened.
    game_.recording.clear();
    // Findings come last in the line, and would replace a field above that had the same name.
    answer.update(findings_);
    return answer;
}

void Driver::launch(Arguments& arguments) {
    arguments.expectEnd();
    game_.launch();
}

void Driver::level(Arguments& arguments) {
    const int number = arguments.integer("N", 1, MaxLevel);
    arguments.expectEnd();
    if (!game_.openLevel(number)) throw std::runtime_error(std::to_string(number) + " did not open");
}

void Driver::answer(Arguments& arguments) {
    const std::string method = arguments.word("METHOD");
    std::optional<HostValue> value;
    // Without a value the optional stays empty and is passed on like that.
    if (!arguments.isEmpty()) value = takeAnswer(method, arguments);
    // Matters for the integer answer, where "1 2" leaves a 2 behind; a text answer takes the whole
    // rest.
    arguments.expectEnd();
    game_.host.answer(method, value);
}

void Driver::reward(Arguments& arguments) {
    static const std::map<std::string, void (*)()> kEvents{
        {"loaded", postRewardLoaded}, {"failed", postRewardFailed}, {"earned", postRewardEarned}};
    const std::string name = arguments.word("loaded, failed or earned");
    // Checked before anything is posted, so "reward earned twice" fails without an event.
    arguments.expectEnd();
    if (!kEvents.contains(name)) throw std::invalid_argument(name + " is not loaded, failed or earned");
    kEvents.at(name)();
}

void Driver::down(Arguments& arguments) {
    // Read in a statement of its own: C++ leaves the order of evaluating function arguments open,
    // so within one call the finger could be read before the point.
    const Vec2 point = takePoint(arguments);
    game_.down(point, takeFinger(arguments));
}

void Driver::move(Arguments& arguments) {
    const Vec2 point = takePoint(arguments);
    game_.move(point, takeFinger(arguments));
}

void Driver::up(Arguments& arguments) {
    game_.up(takeFinger(arguments));
}

void Driver::cancel(Arguments& arguments) {
    game_.cancel(takeFinger(arguments));
}

void Driver::wait(Arguments& arguments) {
    game_.wait(takeSeconds(arguments));
}

void Driver::background(Arguments& arguments) {
    arguments.expectEnd();
    game_.engine.enterBackground();
}

void Driver::foreground(Arguments& arguments) {
    arguments.expectEnd();
    game_.engine.enterForeground();
}

void Driver::solve(Arguments& arguments) {
    const Seconds limit = arguments.isEmpty() ? kDefaultSolveLimit : takeSeconds(arguments);
    // The outcome is part of the answer and not an error: "ok" is true even if the limit ran out
    // first.
    findings_["finished"] = test::solve(game_, limit);
}

void Driver::shot(Arguments& arguments) {
    // Takes the whole rest of the line, so the file's name may contain spaces.
    const std::string file = arguments.rest("FILE");
    // Created once, with the frame's size at the first shot, and used again for later ones.
    if (!offscreen_) offscreen_.emplace(game_.view.frameSize());
    offscreen_->draw(game_.engine.paint());
    offscreen_->savePng(file);
}

void Driver::dump(Arguments& arguments) {
    arguments.expectEnd();
    findings_["nodes"] = describeNodes(game_);
}

}  // namespace sudsworth::drive
