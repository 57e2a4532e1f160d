#pragma once
// Small picture files made with the same libraries the loader reads them with.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pictures::testing {

using Bytes = std::vector<std::uint8_t>;

// 8-bit RGBA (channels 4) or RGB (3) or grey (1); 16-bit when `wide` (samples in native order).
Bytes png(std::uint32_t w, std::uint32_t h, int channels, bool wide, const std::vector<std::uint16_t>& samples,
          const std::optional<Bytes>& icc = std::nullopt, const std::optional<Bytes>& exif = std::nullopt);
// RGB or grey; `exif` goes into an APP1 segment.
Bytes jpeg(std::uint32_t w, std::uint32_t h, int channels, const std::vector<std::uint8_t>& samples,
           const std::optional<Bytes>& exif = std::nullopt);
// The same in several scans, coarse to fine.
Bytes progressive_jpeg(std::uint32_t w, std::uint32_t h, int channels, const std::vector<std::uint8_t>& samples);
Bytes webp(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& rgba);
// A palette picture; `transparent` is the palette index drawn as nothing.
Bytes gif(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& indices, int transparent);
// How a TIFF stores its samples; by default grey or RGB by the channel count, with a last
// unassociated alpha for 2 and 4 channels, in strips.
struct TiffLayout {
    int photometric = -1;
    bool tiled = false;
    bool associated_alpha = false;
    const Bytes* icc = nullptr;
};
Bytes tiff(std::uint32_t w, std::uint32_t h, int channels, int bits, const void* samples, TiffLayout layout = {});
// 8-bit palette indices into a grey ramp, LZW-coded in strips of `strip_rows` rows.
Bytes palette_tiff(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& indices,
                   std::uint32_t strip_rows);
// CMYK as Adobe stores it (255 is no ink), 8 bits.
Bytes cmyk_jpeg(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& inks);
Bytes exr(std::uint32_t w, std::uint32_t h, const std::vector<float>& rgba);
// Float RGBA in tiles of `tile` × `tile` with every level of `levels` (0 one level, 1 mip
// map, 2 rip map), level sides rounded up or down.
Bytes exr_tiled(std::uint32_t w, std::uint32_t h, const std::vector<float>& rgba, std::uint32_t tile, int levels,
                bool round_up = false);
Bytes bmp24(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& rgb);
Bytes hdr(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& rgbe);

// A 1 × 1 grey PNG whose header is made to name another size, depth and colour type,
// which its few bytes of data could never hold.
Bytes png_claiming(std::uint32_t w, std::uint32_t h, std::uint8_t depth = 8, std::uint8_t color_type = 0);
// Sets a SHORT or LONG tag of the first directory of a little-endian TIFF.
void set_tiff_tag(Bytes& file, std::uint16_t tag, std::uint32_t value);

// An EXIF block (little-endian TIFF) whose first directory holds one SHORT orientation.
Bytes exif_orientation(std::uint16_t value);

}  // namespace pictures::testing
