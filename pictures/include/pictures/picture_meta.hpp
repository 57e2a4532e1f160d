#pragma once
// Metadata carried beside a decoded picture.

#include <cstdint>
#include <optional>
#include <vector>

namespace pictures {

struct Resolution {
    double horizontal = 0;
    double vertical = 0;
    bool operator==(const Resolution&) const = default;
};

using Blob = std::vector<std::uint8_t>;

// Each blob is carried only when it is at most the limits' `max_profile_bytes` long.
struct PictureMeta {
    std::optional<Resolution> resolution;  // pixels per inch
    std::optional<Blob> icc;
    std::optional<Blob> exif;
    std::optional<Blob> xmp;
    std::optional<Blob> iptc;
    bool operator==(const PictureMeta&) const = default;
};

}  // namespace pictures
