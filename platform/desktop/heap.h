#pragma once

namespace platform {

/// Has the heap hand each large block back to the system as soon as it is freed. Left to itself, glibc's
/// learns to keep them, and the pixels of rooms long left stay resident in every decoding thread's arena.
/// This affects the whole process, so it is for a program's `main` to call.
void keepHeapLean();

}  // namespace platform
