/*
 * Keeps the one list of levels, which level files fill at start-up and the check reads afterwards.
 */
#include "tests/sight/sight.h"

#include "app/prelude.h"

namespace sudsworth::sight {
namespace {

// Made on first use, so it exists even when another file's start-up code calls `addLevel` first.
std::vector<LevelChores>& registry() {
    static std::vector<LevelChores> all;
    return all;
}

}  // namespace

bool addLevel(LevelChores level) {
    registry().push_back(std::move(level));
    return true;
}

const std::vector<LevelChores>& levels() {
    return registry();
}

std::vector<std::string> numberedPictures(const std::string& pattern, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number) names.push_back(numbered(pattern, number));
    return names;
}

}  // namespace sudsworth::sight
