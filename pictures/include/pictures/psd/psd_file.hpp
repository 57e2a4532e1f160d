#pragma once
// The structure of a PSD (version 1) or PSB (version 2) file, read without copying pixel
// data: every data part is a slice of the caller's bytes, so a `PsdFile` lives no longer
// than them. Read-only once built; it may be shared between threads with its bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/picture_limits.hpp"
#include "pictures/psd/byte_cursor.hpp"

namespace pictures::psd {

// File colour modes the reader meets.
enum class ColorMode : std::uint16_t {
    Bitmap = 0,
    Grayscale = 1,
    Indexed = 2,
    Rgb = 3,
    Cmyk = 4,
    Multichannel = 7,
    Duotone = 8,
    Lab = 9,
};

struct PsdHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t channels = 0;
    std::uint16_t depth = 0;
    std::uint16_t color_mode = 0;
    bool is_psb = false;
};

struct ImageResource {
    std::uint16_t id = 0;
    std::vector<std::uint8_t> name;
    Bytes data;
};

struct TaggedBlock {
    FourCC key{};
    Bytes data;
};

// `data` holds the channel's compression code and its plane. Ids: 0, 1, 2, … colour,
// −1 transparency, −2 user mask, −3 real user mask.
struct LayerChannel {
    Bytes data;
    std::int16_t id = 0;
};

struct LayerMask {
    bool present = false;
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    std::uint8_t default_color = 0;
    std::uint8_t flags = 0;
    bool real_present = false;
    std::int32_t real_top = 0, real_left = 0, real_bottom = 0, real_right = 0;
    std::uint8_t real_flags = 0;
    std::uint8_t real_background = 0;
};

struct LayerRecord {
    std::vector<LayerChannel> channels;
    std::string name;  // the "luni" name when the record has one
    std::vector<TaggedBlock> blocks;
    LayerMask mask;
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    FourCC blend_key{};
    bool clipping = false;
    std::uint8_t opacity = 255;
    std::uint8_t flags = 0;
};

struct PsdFile {
    std::vector<ImageResource> resources;
    std::vector<LayerRecord> layers;
    std::vector<TaggedBlock> global_blocks;
    std::uint32_t width = 0, height = 0;
    std::uint16_t channels = 0, depth = 0, color_mode = 0;
    bool is_psb = false;
    Bytes color_mode_data;
    Bytes image_data;
    PictureLimits limits;
    // The layer count was negative: the merged image's first extra channel is its alpha.
    bool merged_alpha = false;
};

struct SectionDivider {
    enum class Kind : std::uint8_t { OpenFolder = 0, ClosedFolder = 1, EndOfGroup = 2 };
    Kind kind = Kind::OpenFolder;
    std::optional<FourCC> blend_key;
};

// The first 26 bytes; also the way to learn a layered file's canvas without the rest.
Result<PsdHeader> read_psd_header(Bytes bytes);

Result<PsdFile> read_psd_file(Bytes bytes, const PictureLimits& limits);

// From the first "lsct" block, else the first "lsdk"; nothing for type 0 or unknown types.
std::optional<SectionDivider> find_section_divider(const std::vector<TaggedBlock>& blocks);

// The first block keyed `key`, or null.
const TaggedBlock* find_block(const std::vector<TaggedBlock>& blocks, const FourCC& key);

// Colour channels of a file colour mode (Grayscale and Duotone 1, CMYK 4, others 3).
std::uint32_t mode_color_channels(std::uint16_t color_mode);

}  // namespace pictures::psd
