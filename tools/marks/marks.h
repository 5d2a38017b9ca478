#pragma once

// Reads the mark of the part of a picture that works, `<... id="working-end">`, out of its SVG, and the marks
// of the parts of a bigger picture that are targets, `<... id="target-NAME">`.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/picture.h"

namespace marks {

/// A mark that breaks the format: the build stops on it rather than guess.
class BadMark : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The mark of one SVG, in the picture's design units with y up from its bottom-left corner; nothing if it
/// has none. Throws `BadMark` if the mark or the root's size and viewBox cannot be read.
std::optional<engine::Mark> readMark(std::string_view svg);

/// The target marks of one SVG, by name, in the same units and under the same rules as `readMark`. Throws
/// `BadMark` as it does.
using Targets = std::vector<std::pair<std::string, engine::Mark>>;
Targets readTargets(std::string_view svg);

/// `{"name.png": {"shape": "ellipse"|"box", "box": [left, bottom, right, top]}, ...}`, as the engine reads
/// it.
std::string toJson(const std::vector<std::pair<std::string, engine::Mark>>& marks);

/// `{"name.png": {"NAME": {"shape": ..., "box": [...]}, ...}, ...}`: the target marks of each picture that
/// has any.
std::string toJson(const std::vector<std::pair<std::string, Targets>>& targets);

}  // namespace marks
