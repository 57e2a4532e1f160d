#include "shell/home/thumbnail.hpp"

#include <algorithm>
#include <cmath>
#include <variant>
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

// The shorter side scaled as the longer one is to `most_side`, rounded half away from zero
// and at least 1.
std::uint32_t scaled_side(std::uint32_t side, std::uint32_t longer, std::uint32_t most_side) {
    if (longer <= most_side) return side;
    const double scaled = std::round(double(side) * most_side / longer);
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

// The picture shrunk to fit `most_side` with a box filter, in its own colour model, as
// float samples. Colours are averaged weighted by their alpha, so that transparent pixels
// lend their colour to no neighbour; a pixel that averages to no alpha gets colour 0.
pictures::DecodedPicture shrunk(const pictures::DecodedPicture& picture, std::uint32_t most_side) {
    const std::uint32_t longer = std::max(picture.width, picture.height);
    const std::uint32_t width = scaled_side(picture.width, longer, most_side);
    const std::uint32_t height = scaled_side(picture.height, longer, most_side);
    const std::size_t colours = pictures::color_channels(picture.model);
    const std::size_t channels = colours + (picture.alpha ? 1 : 0);
    const std::size_t sums_per_pixel = colours + 1;  // colours times alpha, then alpha
    const std::vector<Span> columns = spans(picture.width, width);
    const std::vector<Span> rows = spans(picture.height, height);

    std::vector<float> sums(std::size_t{width} * height * sums_per_pixel, 0.0f);
    std::vector<float> source(std::size_t{picture.width} * channels);
    std::vector<float> row(std::size_t{width} * sums_per_pixel);
    std::vector<float> weighted(sums_per_pixel);
    for (std::uint32_t y = 0; y < picture.height; ++y) {
        pictures::read_samples_f32(picture.samples, std::uint64_t{y} * source.size(), source);
        std::fill(row.begin(), row.end(), 0.0f);
        for (std::uint32_t x = 0; x < picture.width; ++x) {
            const float* s = &source[x * channels];
            const float alpha = picture.alpha ? s[colours] : 1.0f;
            for (std::size_t c = 0; c < colours; ++c) weighted[c] = s[c] * alpha;
            weighted[colours] = alpha;
            const Span span = columns[x];
            const auto next = static_cast<float>(span.next_share);
            float* into = &row[span.target * sums_per_pixel];
            for (std::size_t c = 0; c < sums_per_pixel; ++c) {
                into[c] += weighted[c] * (1.0f - next);
                if (next > 0) into[sums_per_pixel + c] += weighted[c] * next;
            }
        }
        const Span span = rows[y];
        const auto next = static_cast<float>(span.next_share);
        float* into = &sums[std::size_t{span.target} * row.size()];
        for (std::size_t i = 0; i < row.size(); ++i) {
            into[i] += row[i] * (1.0f - next);
            if (next > 0) into[row.size() + i] += row[i] * next;
        }
    }

    std::vector<float> samples(std::size_t{width} * height * channels);
    const float area = float(double(picture.width) / width * (double(picture.height) / height));
    for (std::size_t p = 0; p < std::size_t{width} * height; ++p) {
        const float* sum = &sums[p * sums_per_pixel];
        float* pixel = &samples[p * channels];
        const float alpha = sum[colours];
        for (std::size_t c = 0; c < colours; ++c) pixel[c] = alpha > 0 ? sum[c] / alpha : 0.0f;
        if (picture.alpha) pixel[colours] = alpha / area;
    }
    return {pictures::SampleBuffer{std::move(samples)}, width, height, picture.alpha, picture.model};
}

// A grey or RGB picture of float samples as BGRA bytes.
gui::BgraImage bgra(const pictures::DecodedPicture& picture) {
    const auto& samples = std::get<std::vector<float>>(picture.samples.samples);
    const std::size_t colours = pictures::color_channels(picture.model);
    const std::size_t channels = colours + (picture.alpha ? 1 : 0);
    gui::BgraImage image{picture.width, picture.height,
                         std::vector<std::uint8_t>(std::size_t{picture.width} * picture.height * 4)};
    for (std::size_t p = 0; p < image.bytes.size() / 4; ++p) {
        const float* s = &samples[p * channels];
        std::uint8_t* out = &image.bytes[p * 4];
        out[0] = to_byte(colours == 1 ? s[0] : s[2]);
        out[1] = to_byte(colours == 1 ? s[0] : s[1]);
        out[2] = to_byte(s[0]);
        out[3] = picture.alpha ? to_byte(s[colours]) : 255;
    }
    return image;
}

}  // namespace

std::shared_ptr<const gui::BgraImage> decode_thumbnail(std::span<const std::uint8_t> bytes, std::uint32_t most_side) {
    if (bytes.size() > kMostThumbnailInput || most_side == 0) return nullptr;
    const pictures::PictureFormat format =
        pictures::sniff_picture_format(bytes.first(std::min(bytes.size(), kSniffedBytes)));
    if (format == pictures::PictureFormat::None) return nullptr;
    auto loaded = pictures::load_picture(bytes, format, kThumbnailLimits);
    if (!loaded) return nullptr;
    if (loaded->picture.width == 0 || loaded->picture.height == 0) return nullptr;
    // Shrunk before the colour conversion, so that no conversion holds more than a thumbnail.
    auto picture = pictures::picture_to_rgb(shrunk(loaded->picture, most_side), loaded->meta, kThumbnailLimits);
    if (!picture) return nullptr;
    return std::make_shared<const gui::BgraImage>(bgra(*picture));
}

}  // namespace shell::home
