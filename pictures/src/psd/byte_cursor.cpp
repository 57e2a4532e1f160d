/*
 * Reads big-endian numbers, slices and length-prefixed strings from a block of bytes, moving
 * forward as it goes. The reads rest on take, which checks the bounds and moves the position, so
 * one that runs past the end gives an error and leaves the position alone. Signed and
 * floating-point reads reinterpret the bits of the unsigned read of the same width.
 */
#include "pictures/psd/byte_cursor.hpp"

#include <bit>

namespace pictures::psd {

// Returns where the n bytes start, not where they end. Comparing with remaining() avoids a sum
// that a huge n could wrap.
Result<std::uint64_t> ByteCursor::take(std::uint64_t n) {
    if (n > remaining()) return ends_early();
    const std::uint64_t at = pos_;
    pos_ += n;
    return at;
}

namespace {

std::uint64_t big_endian(const std::uint8_t* p, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

Result<std::uint8_t> ByteCursor::u8() {
    return take(1).map([&](std::uint64_t at) { return data_[at]; });
}
Result<std::uint16_t> ByteCursor::u16() {
    return take(2).map([&](std::uint64_t at) { return std::uint16_t(big_endian(&data_[at], 2)); });
}
Result<std::int16_t> ByteCursor::i16() {
    return u16().map([](std::uint16_t v) { return std::bit_cast<std::int16_t>(v); });
}
Result<std::uint32_t> ByteCursor::u32() {
    return take(4).map([&](std::uint64_t at) { return std::uint32_t(big_endian(&data_[at], 4)); });
}
Result<std::int32_t> ByteCursor::i32() {
    return u32().map([](std::uint32_t v) { return std::bit_cast<std::int32_t>(v); });
}
Result<std::uint64_t> ByteCursor::u64() {
    return take(8).map([&](std::uint64_t at) { return big_endian(&data_[at], 8); });
}
Result<double> ByteCursor::f64() {
    return u64().map([](std::uint64_t v) { return std::bit_cast<double>(v); });
}
Result<float> ByteCursor::f32() {
    return u32().map([](std::uint32_t v) { return std::bit_cast<float>(v); });
}
Result<FourCC> ByteCursor::four() {
    return take(4).map([&](std::uint64_t at) {
        return FourCC{data_[at], data_[at + 1], data_[at + 2], data_[at + 3]};
    });
}
Result<Bytes> ByteCursor::slice(std::uint64_t n) {
    return take(n).map([&](std::uint64_t at) { return data_.subspan(at, n); });
}
Result<void> ByteCursor::skip(std::uint64_t n) {
    return take(n).map([](std::uint64_t) {});
}
Result<Bytes> ByteCursor::pascal(std::uint64_t pad) {
    // Length, text and padding are taken one after another, so a later failure has to put the
    // position back to here.
    const std::uint64_t start = pos_;
    auto n = u8();
    if (!n) return tl::make_unexpected(n.error());
    auto text = slice(*n);
    if (!text) {
        pos_ = start;
        return text;
    }
    // The length byte counts towards the padding: 5 characters with a pad of 4 use 6 bytes, so 2
    // more are skipped.
    const std::uint64_t used = 1 + *n;
    if (pad > 1 && used % pad != 0) {
        if (auto s = skip(pad - used % pad); !s) {
            pos_ = start;
            return tl::make_unexpected(s.error());
        }
    }
    return text;
}

}  // namespace pictures::psd
