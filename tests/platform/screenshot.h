#pragma once

#include "platform/sdl/handles.h"

namespace sudsworth::test {

/// What the display server shows of this program's one window. Null if there is none, or not on X11.
platform::SurfacePtr screenshot();

/// The icon that this program's one window offers the title bar and the task bar. Null if it has none, or
/// not on X11.
platform::SurfacePtr windowIcon();

}  // namespace sudsworth::test
