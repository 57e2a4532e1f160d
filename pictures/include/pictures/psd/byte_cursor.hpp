#pragma once
// Big-endian reads over a byte slice that the cursor does not own. A read that would pass
// the end fails with "the file ends early" and leaves the position where it was.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "pictures/picture_error.hpp"
#include "platform/expected.hpp"

namespace pictures::psd {

using Bytes = std::span<const std::uint8_t>;
using FourCC = std::array<std::uint8_t, 4>;

template <class T>
using Result = tl::expected<T, PictureError>;

inline tl::unexpected<PictureError> damaged(std::string message) {
    return tl::make_unexpected(PictureError{PictureError::Damaged{std::move(message)}});
}
inline tl::unexpected<PictureError> too_large_error(std::string_view limit) {
    return tl::make_unexpected(PictureError{PictureError::TooLarge{limit}});
}
inline tl::unexpected<PictureError> ends_early() { return damaged(std::string(kEndsEarly)); }

constexpr FourCC fourcc(const char (&s)[5]) {
    return {std::uint8_t(s[0]), std::uint8_t(s[1]), std::uint8_t(s[2]), std::uint8_t(s[3])};
}

class ByteCursor {
public:
    explicit ByteCursor(Bytes data, std::uint64_t position = 0) : data_(data), pos_(position) {}

    Bytes data() const { return data_; }
    std::uint64_t position() const { return pos_; }
    std::uint64_t remaining() const { return pos_ >= data_.size() ? 0 : data_.size() - pos_; }
    void seek(std::uint64_t position) { pos_ = position; }

    Result<std::uint8_t> u8();
    Result<std::uint16_t> u16();
    Result<std::int16_t> i16();
    Result<std::uint32_t> u32();
    Result<std::int32_t> i32();
    Result<std::uint64_t> u64();
    Result<double> f64();
    Result<float> f32();
    Result<FourCC> four();
    Result<Bytes> slice(std::uint64_t n);
    Result<void> skip(std::uint64_t n);
    // One length byte, the bytes, then padding so that 1 + length is a multiple of `pad`.
    Result<Bytes> pascal(std::uint64_t pad);

private:
    Result<std::uint64_t> take(std::uint64_t n);

    Bytes data_;
    std::uint64_t pos_;
};

}  // namespace pictures::psd
