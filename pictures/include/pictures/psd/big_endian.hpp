#pragma once
// The big-endian fields of a written PSD: appended to a buffer, or patched into a place
// reserved earlier.

#include <cstddef>
#include <cstdint>

#include "pictures/psd/descriptor_writer.hpp"

namespace pictures::psd {

// The low `bytes` bytes of `value`, most significant first, from `at`.
inline void put_be(std::uint8_t* at, std::uint64_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) at[k] = std::uint8_t(value >> (8 * (bytes - 1 - k)));
}

inline void put_be(Buffer& out, std::size_t at, std::uint64_t value, int bytes) {
    put_be(out.data() + at, value, bytes);
}

inline void push_be(Buffer& out, std::uint64_t value, int bytes) {
    const std::size_t at = out.size();
    out.resize(at + std::size_t(bytes));
    put_be(out, at, value, bytes);
}

inline void push_u16(Buffer& out, std::uint16_t value) { push_be(out, value, 2); }
inline void push_u64(Buffer& out, std::uint64_t value) { push_be(out, value, 8); }

}  // namespace pictures::psd
