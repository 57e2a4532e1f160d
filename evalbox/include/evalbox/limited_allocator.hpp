#pragma once
// The process-wide allocator under the memory budget. Each block carries the size its
// caller asked for in a small header, so releasing and resizing need only the block.
// The system's allocator (glibc's own entry points) serves every block; a refusal is a
// null block, never an exception. Lock-free and allocation-free itself, so it can
// stand behind malloc and operator new.

#include <cstddef>

namespace evalbox {

struct LimitedAllocator {
    // `align` is a power of two; alignments up to 16 cost nothing extra.
    static void* allocate(std::size_t size, std::size_t align);
    static void* allocate_zeroed(std::size_t size, std::size_t align);
    // Null is ignored.
    static void release(void* block);
    // Grows or shrinks a block of this allocator, keeping its alignment and contents
    // up to the smaller size. Refused: null, and the old block stays valid, unchanged.
    static void* resize(void* block, std::size_t new_size);
    // The size the block's caller asked for.
    static std::size_t size_of(const void* block);
};

}  // namespace evalbox
