#pragma once
// Bounded big-endian reads over font data: every read checks that its bytes are there and
// gives nothing otherwise, so truncated or hostile tables never read out of range.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace text_engine {

class FontBytes {
public:
    FontBytes() = default;
    explicit FontBytes(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t size() const { return data_.size(); }
    const std::uint8_t* data() const { return data_.data(); }
    bool has(std::size_t at, std::size_t length) const { return at <= data_.size() && length <= data_.size() - at; }

    std::optional<std::uint8_t> u8(std::size_t at) const {
        if (!has(at, 1)) return std::nullopt;
        return data_[at];
    }
    std::optional<std::uint16_t> u16(std::size_t at) const {
        if (!has(at, 2)) return std::nullopt;
        return static_cast<std::uint16_t>((data_[at] << 8) | data_[at + 1]);
    }
    std::optional<std::int16_t> i16(std::size_t at) const {
        const auto v = u16(at);
        if (!v) return std::nullopt;
        return static_cast<std::int16_t>(*v);
    }
    std::optional<std::uint32_t> u32(std::size_t at) const {
        if (!has(at, 4)) return std::nullopt;
        return (static_cast<std::uint32_t>(data_[at]) << 24) | (static_cast<std::uint32_t>(data_[at + 1]) << 16) |
               (static_cast<std::uint32_t>(data_[at + 2]) << 8) | static_cast<std::uint32_t>(data_[at + 3]);
    }
    std::optional<std::int32_t> i32(std::size_t at) const {
        const auto v = u32(at);
        if (!v) return std::nullopt;
        return static_cast<std::int32_t>(*v);
    }

    // The bytes from `at` to the end; empty when `at` is past the end.
    FontBytes from(std::size_t at) const {
        if (at >= data_.size()) return {};
        return FontBytes(data_.subspan(at));
    }
    // Exactly `length` bytes from `at`, or nothing when they are not all there.
    std::optional<FontBytes> slice(std::size_t at, std::size_t length) const {
        if (!has(at, length)) return std::nullopt;
        return FontBytes(data_.subspan(at, length));
    }

private:
    std::span<const std::uint8_t> data_;
};

}  // namespace text_engine
