#include "engine/core/system_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace korvel {
namespace {

// Above this, a block gets pages of its own, which go back to the system when it is freed. A fixed
// value also stops the library from raising it after each large block that is freed.
[[maybe_unused]] constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

void MapLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void ReturnFreeHeapPages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace korvel
