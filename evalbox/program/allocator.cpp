// Every allocation of the program goes through the limited allocator: the C allocator's
// entry points and all forms of operator new and delete. Operator new has no use for a
// refusal and ends the process with the allocation message; the C forms report it.

#include <errno.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <new>

#include "evalbox/budget.hpp"
#include "evalbox/limited_allocator.hpp"

using evalbox::LimitedAllocator;

namespace {

constexpr std::size_t kPlain = 16;

// Clearing the lowest set bit leaves zero only for a power of two: 64 & 63 is 0, 48 & 47 is 32.
// Zero needs its own test because it would pass the second one.
bool power_of_two(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }

void* refused() {
    errno = ENOMEM;
    return nullptr;
}

// Common path of the C forms that return a block. It does not check `align`, so callers must hand
// it a power of two.
void* c_allocate(std::size_t size, std::size_t align) {
    void* p = LimitedAllocator::allocate(size, align);
    return p ? p : refused();
}

std::size_t page_size() {
    long n = ::sysconf(_SC_PAGESIZE);
    return n > 0 ? static_cast<std::size_t>(n) : 4096;
}

// Stands behind the operator new forms that may not return null. No std::bad_alloc is thrown and
// no new-handler is run, so a caller cannot recover from a refusal.
void* new_block(std::size_t size, std::size_t align) {
    void* p = LimitedAllocator::allocate(size, align);
    if (!p) evalbox::allocation_failed(size);
    return p;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept { return c_allocate(size, kPlain); }

// Release relies on the header in front of the block, so whatever arrives here must come from this
// same allocator. The allocating and the releasing entry points therefore have to be replaced
// together.
void free(void* block) noexcept { LimitedAllocator::release(block); }

void* calloc(std::size_t count, std::size_t size) noexcept {
    // Guards the product below against wrapping: with 64-bit sizes, 2^61 items of 16 bytes would
    // multiply to 0. The test for zero protects the division.
    if (size != 0 && count > SIZE_MAX / size) return refused();
    void* p = LimitedAllocator::allocate_zeroed(count * size, kPlain);
    return p ? p : refused();
}

// Null has two meanings here. For size 0 the block has been freed and errno is left alone by this
// function; after a refusal errno is ENOMEM and the caller still owns the old block.
void* realloc(void* block, std::size_t size) noexcept {
    if (!block) return malloc(size);
    if (size == 0) {
        free(block);
        return nullptr;
    }
    void* p = LimitedAllocator::resize(block, size);
    return p ? p : refused();
}

void* memalign(std::size_t align, std::size_t size) noexcept {
    // Rounds the alignment up to a power of two, at least 16: a request for 48 goes 16, 32, 64.
    // The bound on doubling keeps `a` from wrapping to 0, which would make the loop endless.
    std::size_t a = kPlain;
    while (a < align && a <= SIZE_MAX / 2) a *= 2;
    return c_allocate(size, a);
}

void* aligned_alloc(std::size_t align, std::size_t size) noexcept {
    if (!power_of_two(align)) {
        errno = EINVAL;
        return nullptr;
    }
    return c_allocate(size, align);
}

// Reports through its return value, not errno, and leaves `*out` untouched on failure. An
// alignment of 4 is a power of two but is refused where pointers take 8 bytes.
int posix_memalign(void** out, std::size_t align, std::size_t size) noexcept {
    if (!power_of_two(align) || align % sizeof(void*) != 0) return EINVAL;
    void* p = LimitedAllocator::allocate(size, align);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}

void* valloc(std::size_t size) noexcept { return c_allocate(size, page_size()); }

void* pvalloc(std::size_t size) noexcept {
    std::size_t page = page_size();
    // Keeps the rounding sum below from wrapping.
    if (size > SIZE_MAX - page) return refused();
    // With pages of 4096, 5000 bytes become 9095 / 4096 = 2 pages, or 8192; size 0 stays 0.
    return c_allocate((size + page - 1) / page * page, page);
}

// Null has no header to read, hence the separate case. The answer is the size asked for, so no
// spare room is reported.
std::size_t malloc_usable_size(void* block) noexcept { return block ? LimitedAllocator::size_of(block) : 0; }

}  // extern "C"

void* operator new(std::size_t size) { return new_block(size, kPlain); }
void* operator new[](std::size_t size) { return new_block(size, kPlain); }
void* operator new(std::size_t size, std::align_val_t align) {
    return new_block(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return new_block(size, static_cast<std::size_t>(align));
}
// The nothrow forms hand a refusal to the caller as null, without the abort and without setting
// errno here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return LimitedAllocator::allocate(size, kPlain);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return LimitedAllocator::allocate(size, kPlain);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return LimitedAllocator::allocate(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return LimitedAllocator::allocate(size, static_cast<std::size_t>(align));
}

// Every form of delete ends in the same release; the size and alignment that some receive are
// ignored, because the block's own header suffices.
void operator delete(void* p) noexcept { LimitedAllocator::release(p); }
void operator delete[](void* p) noexcept { LimitedAllocator::release(p); }
void operator delete(void* p, std::size_t) noexcept { LimitedAllocator::release(p); }
void operator delete[](void* p, std::size_t) noexcept { LimitedAllocator::release(p); }
void operator delete(void* p, std::align_val_t) noexcept { LimitedAllocator::release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { LimitedAllocator::release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { LimitedAllocator::release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { LimitedAllocator::release(p); }
// Called by a nothrow new expression whose constructor throws.
void operator delete(void* p, const std::nothrow_t&) noexcept { LimitedAllocator::release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { LimitedAllocator::release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { LimitedAllocator::release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { LimitedAllocator::release(p); }
