// Tells LeakSanitizer of a leak that is not ours: libdbus loses a buffer whenever SDL starts a subsystem.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
