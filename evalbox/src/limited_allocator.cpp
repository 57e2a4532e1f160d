#include "evalbox/limited_allocator.hpp"

#include <cstdint>
#include <cstring>

#include "evalbox/budget.hpp"

// glibc's allocator under its own names, untouched by the program's malloc.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
}

namespace evalbox {
namespace {

// Sits right before every block: the asked size, the distance back to the start of the
// system's block (16 for plain blocks, more for aligned ones) and the alignment.
struct Header {
    std::uint64_t size;
    std::uint32_t offset;
    std::uint32_t align;
};
constexpr std::size_t kHeader = sizeof(Header);
static_assert(kHeader == 16);

Header* header_of(const void* block) {
    return reinterpret_cast<Header*>(const_cast<char*>(static_cast<const char*>(block)) - kHeader);
}

char* system_start(void* block) { return static_cast<char*>(block) - header_of(block)->offset; }

void* finish(char* raw, std::size_t size, std::size_t offset, std::size_t align) {
    char* block = raw + offset;
    *header_of(block) = Header{size, static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(align)};
    return block;
}

// A system block with room for the header in front of `size` bytes. An alignment above
// the system's 16 is met inside a block that is larger by the alignment.
void* system_block(std::size_t size, std::size_t align, bool zeroed) {
    if (align > UINT32_MAX) return nullptr;
    const std::size_t extra = align <= kHeader ? kHeader : align;
    if (size > SIZE_MAX - extra) return nullptr;
    char* raw = static_cast<char*>(zeroed ? __libc_calloc(1, size + extra) : __libc_malloc(size + extra));
    if (!raw) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw) + kHeader;
    const std::size_t offset = extra == kHeader ? kHeader : kHeader + ((align - start % align) % align);
    return finish(raw, size, offset, align);
}

void* counted_block(std::size_t size, std::size_t align, bool zeroed) {
    if (!budget_reserve(size)) return nullptr;
    void* block = system_block(size, align, zeroed);
    if (!block) budget_give_back(size);
    return block;
}

}  // namespace

void* LimitedAllocator::allocate(std::size_t size, std::size_t align) { return counted_block(size, align, false); }

void* LimitedAllocator::allocate_zeroed(std::size_t size, std::size_t align) {
    return counted_block(size, align, true);
}

void LimitedAllocator::release(void* block) {
    if (!block) return;
    std::size_t size = header_of(block)->size;
    __libc_free(system_start(block));
    budget_give_back(size);
}

std::size_t LimitedAllocator::size_of(const void* block) { return header_of(block)->size; }

void* LimitedAllocator::resize(void* block, std::size_t new_size) {
    const Header h = *header_of(block);
    const std::size_t old_size = h.size;
    const bool grows = new_size > old_size;
    if (grows && !budget_reserve(new_size - old_size)) return nullptr;
    void* out = nullptr;
    if (h.align <= kHeader) {
        if (new_size <= SIZE_MAX - kHeader) {
            char* raw = static_cast<char*>(__libc_realloc(system_start(block), new_size + kHeader));
            if (raw) out = finish(raw, new_size, kHeader, h.align);
        }
    } else {
        out = system_block(new_size, h.align, false);
        if (out) {
            std::memcpy(out, block, grows ? old_size : new_size);
            __libc_free(system_start(block));
        }
    }
    if (!out) {
        if (grows) budget_give_back(new_size - old_size);
        return nullptr;
    }
    if (!grows) budget_give_back(old_size - new_size);
    return out;
}

}  // namespace evalbox
