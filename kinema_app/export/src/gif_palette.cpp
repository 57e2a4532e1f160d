/*
 * Reduces one RGBA frame to a palette and indices with libimagequant. The pixels are first made
 * fully opaque or fully clear in the caller's buffer, then quantised, remapped to indices, and the
 * palette is copied out with the clear entry's index noted. The attribute object with the speed
 * setting is made once and serves each call, while the image and result handles belong to a single
 * call and free themselves on every return.
 */
#include "gif_palette.hpp"

#include <libimagequant.h>

#include <memory>
#include <utility>

#include <fmt/format.h>

namespace exports {

namespace {

// The export asks for speed 10 on a scale of 1 to 30; the quantiser's own scale runs 1 to 10.
constexpr int kSpeedOnScaleOfThirty = 10;
constexpr int kQuantiserFastest = 10;
// The 15 is half of the divisor and rounds to nearest: (10 × 10 + 15) / 30 is 115 / 30, which
// gives 3.
constexpr int kQuantiserSpeed = (kSpeedOnScaleOfThirty * kQuantiserFastest + 15) / 30;
static_assert(kQuantiserSpeed == 3);

// Clear pixels get this entry of their own, whatever else the frame holds.
constexpr liq_color kClearEntry{0, 0, 0, 0};

struct ImageFree {
    void operator()(liq_image* p) const { liq_image_destroy(p); }
};
struct ResultFree {
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};

std::string quantiser_failure(liq_error error) {
    switch (error) {
        case LIQ_OUT_OF_MEMORY: return "the colour reduction ran out of memory";
        case LIQ_ABORTED: return "the colour reduction was aborted";
        default: return fmt::format("the colour reduction failed (error {})", static_cast<int>(error));
    }
}

// Straight alpha to opaque or clear; true when any pixel is clear.
bool opaque_or_clear(std::span<std::uint8_t> rgba) {
    bool clear = false;
    for (std::size_t i = 0; i + 4 <= rgba.size(); i += 4) {
        std::uint8_t* p = rgba.data() + i;
        // Any alpha above 0 counts as opaque, so an alpha of 1 or 128 becomes 255 and the pixel
        // keeps its colour.
        if (p[3] != 0) {
            p[3] = 255;
        } else {
            // Whatever colour a clear pixel hid is wiped, so that all of them equal the fixed
            // clear entry exactly.
            p[0] = p[1] = p[2] = 0;
            clear = true;
        }
    }
    return clear;
}

}  // namespace

tl::expected<GifQuantiser, std::string> GifQuantiser::create() {
    std::unique_ptr<liq_attr, AttrFree> attr(liq_attr_create());
    if (!attr) return tl::unexpected(quantiser_failure(LIQ_OUT_OF_MEMORY));
    if (const liq_error e = liq_set_speed(attr.get(), kQuantiserSpeed); e != LIQ_OK) {
        return tl::unexpected(quantiser_failure(e));
    }
    return GifQuantiser(std::move(attr));
}

tl::expected<void, std::string> GifQuantiser::reduce(std::span<std::uint8_t> rgba, std::uint32_t width,
                                                     std::uint32_t height, PaletteFrame& frame) const {
    const bool clear = opaque_or_clear(rgba);
    // The image refers to the caller's pixels and does not copy them, so `rgba` must stay alive
    // and unchanged until the image is destroyed; this is why alpha is settled beforehand. The
    // last argument of 0 asks for the library's default gamma.
    const std::unique_ptr<liq_image, ImageFree> image(
        liq_image_create_rgba(attr_.get(), rgba.data(), static_cast<int>(width), static_cast<int>(height), 0));
    if (!image) return tl::unexpected(std::string("the frame is too large for the colour reduction"));
    if (clear) {
        if (const liq_error e = liq_image_add_fixed_color(image.get(), kClearEntry); e != LIQ_OK) {
            return tl::unexpected(quantiser_failure(e));
        }
    }
    liq_result* raw = nullptr;
    if (const liq_error e = liq_image_quantize(image.get(), attr_.get(), &raw); e != LIQ_OK) {
        return tl::unexpected(quantiser_failure(e));
    }
    const std::unique_ptr<liq_result, ResultFree> result(raw);

    // From here on the previous frame's contents are overwritten, so after a failure below `frame`
    // may be half filled and must not be used.
    frame.colors.clear();
    frame.transparent.reset();
    frame.indices.resize(std::size_t(width) * height);
    if (const liq_error e =
            liq_write_remapped_image(result.get(), image.get(), frame.indices.data(), frame.indices.size());
        e != LIQ_OK) {
        return tl::unexpected(quantiser_failure(e));
    }
    // Read after the remap, which may refine the palette.
    const liq_palette& palette = *liq_get_palette(result.get());
    frame.colors.reserve(palette.count);
    for (unsigned i = 0; i < palette.count; ++i) {
        const liq_color& c = palette.entries[i];
        frame.colors.push_back({c.r, c.g, c.b});
        // PaletteColor has no alpha, so the clear entry can be told apart only here. The first one
        // found is taken, since a GIF frame can name a single transparent index.
        if (clear && c.a == 0 && !frame.transparent) frame.transparent = static_cast<std::uint8_t>(i);
    }
    // Without that index the clear pixels would show as an opaque colour, so the frame is refused.
    if (clear && !frame.transparent) return tl::unexpected(std::string("the colour reduction lost the clear pixels"));
    return {};
}

}  // namespace exports
