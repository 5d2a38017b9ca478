#pragma once

#include <string>

#include "engine/core/time.h"

namespace sudsworth::test {

/// How long a built sound plays, decoded by the mixer the game uses; zero for a file it cannot read.
engine::Seconds soundLength(const std::string& file);

}  // namespace sudsworth::test
