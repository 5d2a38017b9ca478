#pragma once

#include "platform/sdl/handles.h"

namespace sudsworth::test {

/// What the display server shows of this program's one window. Null if there is none, or not on X11.
platform::SurfacePtr screenshot();

/// Has the display server keep this program's one window's pixels apart from the screen's, so that other
/// windows that cover it do not change its screenshots. False if it cannot.
bool keepWindowApart();

/// The icon that this program's one window offers the title bar and the task bar. Null if it has none, or
/// not on X11.
platform::SurfacePtr windowIcon();

}  // namespace sudsworth::test
