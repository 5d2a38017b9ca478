#include "tests/platform/known_leaks.h"

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

// Tells LeakSanitizer of a leak that is not ours: libdbus loses a buffer whenever SDL starts a subsystem.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace sudsworth::test {

// Unloaded, the OpenGL driver would take its globals along, and what they point to would look leaked. Kept
// running instead, it would leave a rasterizer thread per core alive at exit, and LeakSanitizer, which
// stops and reads every thread, now and then crashes on one of them.
void keepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) {
            if (info->dlpi_name[0] != '\0') dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace sudsworth::test
