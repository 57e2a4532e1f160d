#pragma once
// The one error of the ZIP reader and writer: the system's error on the file, a codec's
// refusal in its own words, or a rule of the archive format that the bytes (or a caller's
// request) break.

#include <cstdint>
#include <string>
#include <system_error>

#include "platform/expected.hpp"

namespace document::zip {

class [[nodiscard]] ZipError {
public:
    enum class Kind : std::uint8_t { System, Codec, Archive };

    static ZipError system_error(int error);
    static ZipError codec(std::string message) { return ZipError(Kind::Codec, {}, std::move(message)); }
    static ZipError archive(std::string message) { return ZipError(Kind::Archive, {}, std::move(message)); }

    Kind kind() const { return kind_; }
    const std::error_code& system() const { return system_; }  // set for `System` only
    const std::string& display() const { return message_; }

private:
    ZipError(Kind kind, std::error_code system, std::string message)
        : kind_(kind), system_(system), message_(std::move(message)) {}
    Kind kind_;
    std::error_code system_;
    std::string message_;
};

template <class T>
using ZipResult = tl::expected<T, ZipError>;

inline tl::unexpected<ZipError> archive_error(std::string message) {
    return tl::make_unexpected(ZipError::archive(std::move(message)));
}

}  // namespace document::zip
