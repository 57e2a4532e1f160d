#pragma once
// Large pictures in memory the kernel may back with 2 MiB pages, so that filling one takes
// a five-hundredth of the page faults.

#include <cstddef>
#include <vector>

namespace platform {

// Asks the kernel to back the whole 2 MiB pages inside [data, data + bytes) with huge
// pages as they are first touched; does nothing for ranges under a few MiB, and where the
// kernel refuses. Call it before the memory is first written.
void advise_huge_pages(void* data, std::size_t bytes);

// `count` copies of `value`, in memory advised as above before it is filled.
template <class T>
std::vector<T> filled_vector(std::size_t count, const T& value) {
    std::vector<T> out;
    out.reserve(count);
    advise_huge_pages(out.data(), count * sizeof(T));
    out.assign(count, value);
    return out;
}

}  // namespace platform
