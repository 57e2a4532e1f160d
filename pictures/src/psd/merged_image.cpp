/*
 * Decodes the flattened image of a PSD into interleaved samples and collects metadata from its
 * image resources. The file is parsed first, then decoded one colour plane at a time: a row reader
 * unpacks each row, and the row is scattered into the output at the plane's offset within each
 * pixel. Raw and RLE data get a new row reader for each plane, while Zip data runs through one
 * reader shared by all planes, so planes must be read in order and to their end.
 */
#include "pictures/psd/merged_image.hpp"

#include <bit>
#include <limits>
#include <optional>

#include "pictures/psd/channel_rows.hpp"
#include "pictures/psd/sample_decode.hpp"
#include "pictures/psd/try.hpp"

namespace pictures::psd {

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();

// Stores one decoded row of channel `k` into every pixel of its row of `out`.
template <class T>
void store_row(std::vector<T>& out, const std::uint8_t* row, std::uint64_t width, std::uint64_t y, std::uint32_t k,
               std::uint32_t stride) {
    // Points at sample k of the first pixel in row y, then moves one whole pixel per step. With
    // width 10, stride 4, y 2 and k 1 it starts at sample 81.
    T* dst = out.data() + (y * width) * stride + k;
    for (std::uint64_t x = 0; x < width; ++x, dst += stride) {
        // The branch is chosen at compile time from the buffer's sample type. Row bytes are
        // big-endian, so 0x12 0x34 becomes 0x1234.
        if constexpr (std::is_same_v<T, std::uint8_t>) {
            *dst = row[x];
        } else if constexpr (std::is_same_v<T, std::uint16_t>) {
            *dst = std::uint16_t(row[2 * x] << 8 | row[2 * x + 1]);
        } else if constexpr (std::is_same_v<T, float>) {
            *dst = finite_or_zero(load_be_f32(row + 4 * x));
        }
    }
}

}  // namespace

// The channel counts agree with mode_color_channels; modes not listed are treated as three-channel
// RGB.
ModeModel mode_model(std::uint16_t color_mode) {
    switch (ColorMode(color_mode)) {
        case ColorMode::Grayscale:
        case ColorMode::Duotone: return {ColorSpaceKind::Gray, 1};
        case ColorMode::Cmyk: return {ColorSpaceKind::Cmyk, 4};
        case ColorMode::Lab: return {ColorSpaceKind::Lab, 3};
        default: return {ColorSpaceKind::Rgb, 3};
    }
}

Result<DecodedPicture> decode_merged_image(const PsdFile& psd, std::uint64_t max_bytes) {
    const ModeModel m = mode_model(psd.color_mode);
    if (psd.channels < m.channels) return damaged("the merged image lacks colour channels");
    // An extra channel is taken as alpha if the layer count was negative or the file has no
    // layers. Otherwise it is left out of the output.
    const bool alpha = psd.channels > m.channels && (psd.merged_alpha || psd.layers.empty());
    const std::uint32_t stride = m.channels + (alpha ? 1 : 0);
    const std::uint64_t width = psd.width, height = psd.height;
    // Dividing instead of multiplying tests width * height * stride without overflowing; the
    // height test avoids dividing by zero.
    if (height != 0 && width > kMax / height / stride) return too_large_error(pictures::too_large::kOverflow);
    const SampleKind kind = psd.depth == 32 ? SampleKind::F32 : psd.depth == 16 ? SampleKind::U16 : SampleKind::U8;
    const std::uint32_t bps = std::uint32_t(bytes_per_sample(kind));
    if (psd.image_data.size() < 2) return damaged("the merged image is missing");
    const std::uint16_t code = std::uint16_t(psd.image_data[0] << 8 | psd.image_data[1]);
    const Bytes data = psd.image_data.subspan(2);
    const std::uint64_t n = width * bps;
    const std::uint64_t entry = psd.is_psb ? 4 : 2;
    // The RLE table lists the rows of all stored channels, including those not decoded, and row
    // data starts after the whole of it. Four channels of 100 rows take 800 bytes in a PSD and
    // 1600 in a PSB.
    const std::uint64_t table_bytes = std::uint64_t(psd.channels) * height * entry;
    if (code == std::uint16_t(Compression::Rle) && data.size() < table_bytes) return damaged("short RLE table");
    const std::uint64_t packed = code == std::uint16_t(Compression::Rle) ? data.size() - table_bytes : data.size();
    // The packed size is tested before the output buffer is allocated, so an implausible file is
    // turned away before it costs that memory.
    PSD_CHECK(check_packed_size(code, packed, height * stride, n));
    PSD_TRY(buffer, alloc_sample_buffer(kind, width * height * stride, max_bytes));
    std::vector<std::uint8_t> row(n);

    // Zip keeps every plane in one stream, read straight through.
    std::optional<ChannelRows> stream;
    if (code == std::uint16_t(Compression::Zip) || code == std::uint16_t(Compression::ZipPredicted)) {
        // The reader covers height * stride rows, since the planes follow one another as if they
        // were one tall channel.
        PSD_TRY(rows, ChannelRows::make(code, data, width, height * stride, bps, psd.is_psb));
        stream.emplace(std::move(rows));
    }
    std::uint64_t rle_start = table_bytes;

    for (std::uint32_t k = 0; k < stride; ++k) {
        std::optional<ChannelRows> own;
        if (code == std::uint16_t(Compression::Raw)) {
            // Guards the product k * height * n below; plane 0 is left out because it starts at 0
            // and would divide by zero.
            if (k != 0 && n != 0 && height > kMax / n / k) return damaged("channel too large");
            // Raw planes lie back to back: with 100 rows of 300 bytes, plane 2 starts at byte
            // 60000.
            const std::uint64_t start = k * height * n;
            if (start > data.size()) return damaged("short merged image");
            PSD_TRY(rows, ChannelRows::make(code, data.subspan(start), width, height, bps, psd.is_psb));
            own.emplace(std::move(rows));
        } else if (code == std::uint16_t(Compression::Rle)) {
            if (rle_start > data.size()) return damaged("short merged image");
            const Bytes table = data.subspan(k * height * entry, height * entry);
            own.emplace(ChannelRows::rle_rows(data, rle_start, table, psd.is_psb, width, height, bps));
            // Packed rows vary in length, so the next plane's start is found by adding up this
            // plane's table entries. The sum is compared with the data size when the next plane
            // begins.
            for (std::uint64_t y = 0; y < height; ++y) {
                const std::uint8_t* p = table.data() + y * entry;
                rle_start +=
                    psd.is_psb
                        ? (std::uint64_t(p[0]) << 24 | std::uint64_t(p[1]) << 16 | std::uint64_t(p[2]) << 8 | p[3])
                        : (std::uint64_t(p[0]) << 8 | p[1]);
            }
        }
        // Zip has no reader of its own for the plane and carries on in the shared stream where the
        // previous plane stopped.
        ChannelRows& rows = own ? *own : *stream;
        for (std::uint64_t y = 0; y < height; ++y) {
            PSD_CHECK(rows.next_row(row));
            std::visit([&](auto& out) { store_row(out, row.data(), width, y, k, stride); }, buffer.samples);
        }
    }
    return DecodedPicture{std::move(buffer), psd.width, psd.height, alpha, m.model};
}

PictureMeta psd_picture_meta(const std::vector<ImageResource>& resources, std::uint64_t max_profile_bytes) {
    PictureMeta meta;
    const auto find = [&](std::uint16_t id) -> const ImageResource* {
        for (const ImageResource& r : resources) {
            if (r.id == id) return &r;
        }
        return nullptr;
    };
    // Copies a resource's bytes, giving nothing if it is absent or larger than the limit.
    const auto blob = [&](std::uint16_t id) -> std::optional<Blob> {
        const ImageResource* r = find(id);
        if (!r || r->data.size() > max_profile_bytes) return std::nullopt;
        return Blob(r->data.begin(), r->data.end());
    };
    if (const ImageResource* r = find(1005)) {
        ByteCursor c(r->data);
        const auto h = c.u32();
        const auto unit = c.u16();
        const auto skipped = c.u16();
        const auto v = c.u32();
        // A resource too short for all four fields leaves the resolution unset.
        if (h && unit && skipped && v) {
            const double scale = *unit == 2 ? 2.54 : 1.0;
            // The stored values are 16.16 fixed point: 0x00480000 gives 72.0, or 182.88 when the
            // unit is 2.
            meta.resolution = Resolution{*h / 65536.0 * scale, *v / 65536.0 * scale};
        }
    }
    meta.icc = blob(1039);
    // Resource 1059 is consulted only when 1058 is absent.
    meta.exif = find(1058) ? blob(1058) : blob(1059);
    meta.xmp = blob(1060);
    meta.iptc = blob(1028);
    return meta;
}

Result<LoadedPicture> load_flat_psd(Bytes bytes, const PictureLimits& limits) {
    PSD_TRY(psd, read_psd_file(bytes, limits));
    PSD_TRY(picture, decode_merged_image(psd, limits.max_bytes));
    return LoadedPicture{psd_picture_meta(psd.resources, limits.max_profile_bytes), std::move(picture),
                         PictureFormat::Psd};
}

}  // namespace pictures::psd
