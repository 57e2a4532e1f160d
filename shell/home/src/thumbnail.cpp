#include "shell/home/thumbnail.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/load_picture.hpp"
#include "pictures/picture_to_rgb.hpp"
#include "pictures/sniff.hpp"

namespace shell::home {

namespace {

constexpr std::size_t kSniffedBytes = 16;

constexpr pictures::PictureLimits kThumbnailLimits{
    .max_pixels = std::uint64_t{kMostThumbnailDecodedSide} * kMostThumbnailDecodedSide,
    .max_bytes = kMostThumbnailDecodedBytes,
    .max_layers = pictures::default_picture_limits.max_layers,
    .max_profile_bytes = pictures::default_picture_limits.max_profile_bytes,
    .max_width = kMostThumbnailDecodedSide,
    .max_height = kMostThumbnailDecodedSide,
};

// The shorter side scaled as the longer one is to kThumbnailSide, rounded half away from
// zero and at least 1.
std::uint32_t scaled_side(std::uint32_t side, std::uint32_t longer) {
    if (longer <= kThumbnailSide) return side;
    const double scaled = std::round(double(side) * kThumbnailSide / longer);
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(scaled));
}

// What one source pixel of a row or column gives to the one or two target pixels its span
// falls in: the target, and the share that falls in the next one.
struct Span {
    std::uint32_t target = 0;
    double next_share = 0;
};

std::vector<Span> spans(std::uint32_t from, std::uint32_t to) {
    const double step = double(from) / to;  // at least 1: pictures only shrink
    std::vector<Span> out(from);
    for (std::uint32_t i = 0; i < from; ++i) {
        const auto target = std::min(static_cast<std::uint32_t>(i / step), to - 1);
        const double edge = (target + 1) * step;
        out[i] = {target, target + 1 < to ? std::clamp(i + 1 - edge, 0.0, 1.0) : 0.0};
    }
    return out;
}

std::uint8_t to_byte(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The picture shrunk with a box filter and turned into BGRA bytes.
gui::BgraImage box_filtered(const pictures::DecodedPicture& picture) {
    const std::uint32_t longer = std::max(picture.width, picture.height);
    const std::uint32_t width = scaled_side(picture.width, longer);
    const std::uint32_t height = scaled_side(picture.height, longer);
    const std::size_t colours = pictures::color_channels(picture.model);
    const std::size_t channels = colours + (picture.alpha ? 1 : 0);
    const std::vector<Span> columns = spans(picture.width, width);
    const std::vector<Span> rows = spans(picture.height, height);

    // Red, green, blue and alpha sums of every target pixel.
    std::vector<float> sums(std::size_t{width} * height * 4, 0.0f);
    std::vector<float> source(std::size_t{picture.width} * channels);
    std::vector<float> row(std::size_t{width} * 4);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        pictures::read_samples_f32(picture.samples, std::uint64_t{y} * source.size(), source);
        std::fill(row.begin(), row.end(), 0.0f);
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            const float* s = &source[x * channels];
            const float rgba[4] = {s[0], colours == 1 ? s[0] : s[1], colours == 1 ? s[0] : s[2],
                                   picture.alpha ? s[colours] : 1.0f};
            const Span span = columns[x];
            const auto next = static_cast<float>(span.next_share);
            for (int c = 0; c < 4; ++c) {
                row[span.target * 4 + c] += rgba[c] * (1.0f - next);
                if (next > 0) row[(span.target + 1) * 4 + c] += rgba[c] * next;
            }
        }
        const Span span = rows[y];
        const auto next = static_cast<float>(span.next_share);
        float* into = &sums[std::size_t{span.target} * width * 4];
        for (std::size_t i = 0; i < row.size(); ++i) {
            into[i] += row[i] * (1.0f - next);
            if (next > 0) into[row.size() + i] += row[i] * next;
        }
    }

    gui::BgraImage image{width, height, std::vector<std::uint8_t>(sums.size())};
    const float area = float(double(picture.width) / width * (double(picture.height) / height));
    for (std::size_t p = 0; p < sums.size(); p += 4) {
        image.bytes[p] = to_byte(sums[p + 2] / area);
        image.bytes[p + 1] = to_byte(sums[p + 1] / area);
        image.bytes[p + 2] = to_byte(sums[p] / area);
        image.bytes[p + 3] = to_byte(sums[p + 3] / area);
    }
    return image;
}

}  // namespace

std::shared_ptr<const gui::BgraImage> decode_thumbnail(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMostThumbnailInput) return nullptr;
    const pictures::PictureFormat format =
        pictures::sniff_picture_format(bytes.first(std::min(bytes.size(), kSniffedBytes)));
    if (format == pictures::PictureFormat::None) return nullptr;
    auto loaded = pictures::load_picture(bytes, format, kThumbnailLimits);
    if (!loaded) return nullptr;
    pictures::DecodedPicture picture = std::move(loaded->picture);
    if (picture.model != pictures::ColorSpaceKind::Gray && picture.model != pictures::ColorSpaceKind::Rgb) {
        auto rgb = pictures::picture_to_rgb(std::move(picture), loaded->meta, kThumbnailLimits);
        if (!rgb) return nullptr;
        picture = std::move(*rgb);
    }
    if (picture.width == 0 || picture.height == 0) return nullptr;
    return std::make_shared<const gui::BgraImage>(box_filtered(picture));
}

}  // namespace shell::home
