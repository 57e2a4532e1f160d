#pragma once
// The stack size of the calling thread, for tests of threads started with a chosen stack.

#include <pthread.h>

#include <cstddef>

namespace platform::testing {

// 0 when the system cannot tell.
inline std::size_t own_stack_size() {
    pthread_attr_t attributes;
    std::size_t size = 0;
    if (::pthread_getattr_np(::pthread_self(), &attributes) == 0) {
        ::pthread_attr_getstacksize(&attributes, &size);
        ::pthread_attr_destroy(&attributes);
    }
    return size;
}

}  // namespace platform::testing
