#pragma once

#include <string_view>

#include "engine/core/geometry.h"

namespace platform {

/// Reads the value of a `--window` option, such as "1024x768". Throws if no window can have that size.
engine::Size parseWindowSize(std::string_view text);

}  // namespace platform
