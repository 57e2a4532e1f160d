#pragma once
// The errors of the image decoder and encoder libraries, and their picture errors.

#include <cstdint>
#include <string>

#include "pictures/picture_error.hpp"

namespace pictures {

struct [[nodiscard]] CodecError {
    enum class Kind : std::uint8_t { Decoding, Parameter, Io, Encoding, Limits, Unsupported };
    Kind kind = Kind::Decoding;
    std::string description;  // the library's own text
};

// Decoding, parameter and I/O errors: `Damaged` with the description; encoding: `Write`;
// limits: `TooLarge` with "decoder limits"; unsupported: `Unsupported`.
PictureError picture_error_from_codec(const CodecError& error);

}  // namespace pictures
