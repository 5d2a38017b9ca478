/*
 * Pins glibc's mmap threshold at 128 KiB, which also ends its automatic growth.
 */
#include "platform/desktop/heap.h"

#include <malloc.h>

namespace platform {

void keepHeapLean() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace platform
