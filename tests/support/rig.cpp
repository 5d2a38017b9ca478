/*
 * Drives a whole engine by hand, one fixed frame at a time, on recording or in-memory devices.
 * Each frame passes through runFrame, which moves the clock on before the engine runs. Calls that
 * act on the game write their script line first; frames run by step are only counted, and come out
 * as one wait line ahead of the next command. The frame that a touch runs is left uncounted, since
 * it belongs to that touch's own line.
 */
#include "tests/support/rig.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <typeinfo>

namespace sudsworth::test {
namespace {

void listDescendants(const Node& node, std::vector<Node*>& nodes) {
    for (const auto& child : node.children()) {
        nodes.push_back(child.get());
        listDescendants(*child, nodes);
    }
}

}  // namespace

std::string builtAssets() {
    // Linux links /proc/self/exe to the running program, so /build/tests becomes /build/assets
    // whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
}

// The fallback devices are members declared before the engine, so they exist when it is built and
// outlive it.
Rig::Rig(const RigOptions& options)
    : view(options.window),
      engine({view, options.audio != nullptr ? *options.audio : speaker,
              options.storage != nullptr ? *options.storage : memory, host, analytics},
             options.assets, options.seed) {
    engine.assets().setFaultListener(
        [this](const std::string& name) { recording.record(MissingEvent{name}); });
}

void Rig::step() {
    ++untracedFrames_;
    runFrame();
}

void Rig::runFrame() {
    elapsed_ += kFrame;
    // Set before playOut, so that a sound's end is stamped with this frame's time.
    recording.clock = elapsed_;
    speaker.playOut();
    if (aroundStep) {
        aroundStep();
    } else {
        engine.step();
    }
}

void Rig::wait(Seconds time) {
    for (const Ticks end = elapsed_ + toTicks(time); elapsed_ < end;) step();
}

bool Rig::waitUntil(const std::function<bool()>& done, Seconds limit) {
    // The condition is tested before the first frame and after each one, so it still counts if it
    // comes true on the very last.
    for (const Ticks end = elapsed_ + toTicks(limit); !done(); step()) {
        if (elapsed_ >= end) return false;
    }
    return true;
}

void Rig::down(Vec2 point, int finger) {
    fingers_[finger] = point;
    trace("down ", point.x, ' ', point.y, ' ', finger);
    engine.touches().down(finger, point);
    runFrame();
}

void Rig::move(Vec2 point, int finger) {
    // A move of a finger that is not down reaches the engine, but must not add it to the map.
    if (fingers_.contains(finger)) fingers_[finger] = point;
    trace("move ", point.x, ' ', point.y, ' ', finger);
    engine.touches().move(finger, point);
    runFrame();
}

void Rig::up(int finger) {
    fingers_.erase(finger);
    trace("up ", finger);
    engine.touches().up(finger);
    runFrame();
}

void Rig::cancel(int finger) {
    fingers_.erase(finger);
    trace("cancel ", finger);
    engine.touches().cancel(finger);
    runFrame();
}

void Rig::tap(Vec2 point, int finger) {
    down(point, finger);
    up(finger);
}

void Rig::background() {
    trace("background");
    engine.enterBackground();
}

void Rig::foreground() {
    trace("foreground");
    engine.enterForeground();
}

void Rig::answer(const std::string& method, const std::string& text) {
    trace("answer ", method, ' ', text);
    host.answer(method, text);
}

void Rig::traceTo(std::ostream* script) {
    // Gives the old script its trailing wait before it is let go.
    if (script_ != nullptr) traceLine();
    script_ = script;
    untracedFrames_ = 0;
    if (script_ != nullptr) script_->precision(std::numeric_limits<double>::max_digits10);
}

std::ostream& Rig::traceLine() {
    if (untracedFrames_ > 0) *script_ << "wait " << untracedFrames_ * kFrameSeconds << '\n';
    untracedFrames_ = 0;
    return *script_;
}

void Rig::show(ScenePtr scene) {
    engine.director().replaceAll(std::move(scene));
    engine.director().applyChanges();
}

std::string Rig::screenName() {
    const Node* layer = screen();
    if (layer == nullptr) return {};
    // The demangler allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = demangled.get();
    // Without a colon the search gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    return qualified.substr(qualified.find_last_of(':') + 1);
}

std::vector<Node*> Rig::nodes() {
    std::vector<Node*> found;
    if (const Node* layer = screen()) listDescendants(*layer, found);
    return found;
}

std::vector<Sprite*> Rig::sprites(const std::string& picture) {
    std::vector<Sprite*> found;
    for (Node* node : nodes()) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        if (sprite != nullptr && sprite->pictureName() == picture) found.push_back(sprite);
    }
    return found;
}

Sprite& Rig::sprite(const std::string& picture) {
    const std::vector<Sprite*> found = sprites(picture);
    if (found.empty()) throw std::out_of_range("no sprite shows " + picture);
    return *found.front();
}

}  // namespace sudsworth::test
