#pragma once

namespace sudsworth::test {

/// Keeps every library loaded now in memory until the tests end. Call it while a window drawn with OpenGL is
/// open: its display may then close, which stops the driver's threads, and the driver's globals, which still
/// hold what it allocated, stay where LeakSanitizer looks for pointers.
void keepLibrariesLoaded();

}  // namespace sudsworth::test
