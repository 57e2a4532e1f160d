/*
 * Turns a processor count into 2 to 8 threads, or 4 when the count is unknown.
 */
#include "cutout/thread_count.hpp"

#include <unistd.h>

#include <algorithm>

namespace cutout {

std::uint32_t intra_op_threads(long online_processors) {
    // sysconf answers -1 when it cannot tell, which ends here.
    if (online_processors <= 0) return 4;
    return static_cast<std::uint32_t>(std::clamp(online_processors, 2L, 8L));
}

long online_processors() { return sysconf(_SC_NPROCESSORS_ONLN); }

}  // namespace cutout
