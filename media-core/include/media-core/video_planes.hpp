#pragma once
// The rows of one video frame: packed 8-bit BGRA, or NV12 (8-bit luma, then interleaved
// Cb/Cr at half resolution, one chroma row per two luma rows). Buffers are shared by
// reference count and never changed after creation, so copying a `VideoPlanes` is cheap.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "media-core/media_error.hpp"
#include "platform/expected.hpp"

namespace media_core {

using PlaneBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

struct Plane {
    PlaneBytes bytes;
    std::size_t stride = 0;  // bytes from one row to the next
};

enum class PlaneLayout : std::uint8_t { PackedBgra = 0, Nv12 = 1 };

struct VideoPlanes {
    std::vector<Plane> planes;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    PlaneLayout layout = PlaneLayout::PackedBgra;
};

// The colour code the conversion takes, lowest byte first: full-range flag (bit 0), matrix
// (3 BT.2020, 2 BT.601, else BT.709), primaries, transfer. Only the first two are read.
using ColorCode = std::uint32_t;

// One plane of stride width × 4; `Invalid` "the picture data is shorter than its size"
// when the buffer holds fewer than width × height × 4 bytes (a null buffer none).
tl::expected<VideoPlanes, MediaError> packed_bgra_planes(PlaneBytes bytes, std::uint32_t width, std::uint32_t height);
tl::expected<VideoPlanes, MediaError> packed_bgra_planes(std::vector<std::uint8_t> bytes, std::uint32_t width,
                                                         std::uint32_t height);

// Packed BGRA as it is (buffers shared), NV12 through the fixed-point YCbCr conversion.
tl::expected<VideoPlanes, MediaError> planes_to_bgra(const VideoPlanes& planes, ColorCode color);

// The 16.16 coefficients of one matrix and range.
struct YcbcrCoefficients {
    std::int32_t cb_to_blue, cr_to_red, cb_to_green, cr_to_green;
    bool operator==(const YcbcrCoefficients&) const = default;
};
YcbcrCoefficients ycbcr_coefficients(ColorCode color);

// NV12 to four-channel opaque floats a range of rows at a time, any ranges on any threads:
// each pixel's bytes as `planes_to_bgra` gives them, read through `linear` (red, green,
// blue, then alpha 1). The planes and the table must outlive the converter. The picture
// size is not checked here; the planes are, as `planes_to_bgra` checks them.
class Nv12ToLinear {
public:
    static tl::expected<Nv12ToLinear, MediaError> of(const VideoPlanes& planes, ColorCode color,
                                                     const std::array<float, 256>& linear);

    // Rows [first, last) into `samples`, the whole picture's, width × 4 floats a row.
    void write(std::size_t first, std::size_t last, float* samples) const;

private:
    Nv12ToLinear(const VideoPlanes& planes, ColorCode color, const std::array<float, 256>& linear);

    const VideoPlanes* planes_;
    ColorCode color_;
    YcbcrCoefficients coefficients_;
    const std::array<float, 256>* linear_;
};

}  // namespace media_core
