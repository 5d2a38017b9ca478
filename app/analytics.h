#pragma once

#include <string_view>

#include "app/prelude.h"

namespace sudsworth {

/// Tells analytics which screen the child is on.
inline void reportScreen(std::string_view name) {
    analytics().setCurrentScreen(name, name);
}

}  // namespace sudsworth
