/*
 * Turns the logo's SVG text into one image per pixel size. A request is answered from the stored
 * images first; otherwise the text is parsed if no tree is held yet, and the picture is either
 * resampled from the master or, above 1024 pixels, rendered straight from the tree. Both ways end
 * in the same BGRA conversion, and the result is stored even when it is null. Nothing here locks,
 * so one cache must not be used from two threads at once.
 */
#include "ui/logo/logo_cache.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/log.hpp"

namespace ui::logo {

namespace {

constexpr std::string_view kLog = "ui::logo";

void warn(const std::string& message) { platform::log::write(platform::log::Level::Warn, kLog, message); }

void warn_at(std::uint32_t n, const std::string& error) {
    warn("brand logo at " + std::to_string(n) + " px: " + error);
}

// Parses the source into the cache's tree; false (logged) when it cannot.
bool ensure_tree(LogoCache& cache, gui::Platform& platform, std::string_view source) {
    // Once a tree is held, `source` is ignored, even when it is a different text.
    if (cache.tree) return true;
    std::shared_ptr<const gui::SvgDocument> tree = platform.parse_svg(source);
    if (!tree) {
        // The platform's parser says only that it failed, never why: this text is ours.
        warn("brand logo: logo.svg: the text is not an SVG document");
        return false;
    }
    const gui::Size size = tree->size();
    // The negated comparisons also refuse a NaN side. Rendering divides by the larger side, so a
    // tree without a positive size must never reach the cache.
    if (!(size.width > 0) || !(size.height > 0)) {
        warn("brand logo: logo.svg has no size");
        return false;
    }
    cache.tree = std::move(tree);
    return true;
}

// Coordinates are cut down to whole pixels and not checked: both must be at least 0 and below
// 1024.
float master_alpha(const LogoMaster& master, float x, float y) {
    const auto px = static_cast<std::size_t>(x);
    const auto py = static_cast<std::size_t>(y);
    return master.rgba[(py * kMasterSide + px) * 4 + 3];
}

// A logo that is opaque across nearly the whole canvas is stretched so its opaque
// rectangle fills the square; any other keeps its margins.
SourceRect source_rect(const LogoMaster& master) {
    const SourceRect b = master.alpha_bounds;
    const float side = static_cast<float>(kMasterSide);
    const SourceRect whole{0, 0, side, side};
    // The limit is 921.6 pixels on each axis: a tile 983 wide and high goes on to the probes, one
    // 614 wide keeps its margins.
    if (b.w < 0.9f * side || b.h < 0.9f * side) return whole;
    const float cx = b.x + 0.5f * b.w;
    const float cy = b.y + 0.5f * b.h;
    // The centre and the middle of each edge, 3 % inwards. Corners are not probed, so a tile with
    // rounded corners can still be stretched.
    const float probes[5][2] = {
        {cx, cy}, {b.x + 0.03f * b.w, cy}, {b.x + 0.97f * b.w, cy}, {cx, b.y + 0.03f * b.h}, {cx, b.y + 0.97f * b.h},
    };
    for (const auto& p : probes) {
        // The master's alphas are whole numbers from 0 to 255, so the limit of 252.45 asks for at
        // least 253.
        if (!(master_alpha(master, p[0], p[1]) > 0.99f * 255.0f)) return whole;
    }
    return b;
}

std::vector<std::uint8_t> from_master(const LogoMaster& master, std::uint32_t n) {
    std::vector<float> picture;
    // A refused resample gives no bytes, which `to_bgra` then turns down, so the size is logged as
    // failed.
    if (!resample_lanczos(master.rgba, kMasterSide, source_rect(master), n, picture)) return {};
    if (const std::optional<float> amount = sharpen_amount(n)) sharpen(picture, n, *amount);
    return to_bytes(picture);
}

std::shared_ptr<const gui::BgraImage> produce(LogoCache& cache, gui::Platform& platform, std::string_view source,
                                              std::uint32_t n) {
    if (!ensure_tree(cache, platform, source)) return nullptr;
    std::vector<std::uint8_t> rgba;
    if (n <= kMasterSide) {
        // The master is made only when a size needs it, and the tree must be in place by now:
        // without one the call leaves `master` unset and the next line would read an empty
        // optional.
        if (!cache.master) logo_alpha_bounds(cache);
        if (const auto* error = std::get_if<std::string>(&*cache.master)) {
            warn_at(n, *error);
            return nullptr;
        }
        rgba = from_master(std::get<LogoMaster>(*cache.master), n);
    } else {
        if (n > kLargestLogo) {
            warn_at(n, "the logo is drawn at most " + std::to_string(kLargestLogo) + " px wide");
            return nullptr;
        }
        rgba = render_logo_at(*cache.tree, n);
    }
    std::optional<gui::BgraImage> image = to_bgra(std::move(rgba), n);
    if (!image) {
        warn_at(n, "the renderer gave no picture");
        return nullptr;
    }
    return std::make_shared<const gui::BgraImage>(std::move(*image));
}

}  // namespace

std::uint32_t logo_pixel_size(float size, float scale) {
    const float pixels = std::round(size * scale);
    // Written as a negation so that NaN gives 1, like zero and negative sizes.
    if (!(pixels >= 1)) return 1;
    // As a float the largest 32-bit value becomes 4294967296, one past what the cast can hold, so
    // equality must be caught here too.
    if (pixels >= static_cast<float>(std::numeric_limits<std::uint32_t>::max())) {
        return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(pixels);
}

std::vector<std::uint8_t> render_logo_at(const gui::SvgDocument& tree, std::uint32_t n) {
    if (n == 0 || n > kLargestLogo) return {};
    const gui::Size size = tree.size();
    const float side = static_cast<float>(n);
    // The longer side fills the square and the shorter is centred: a 100 × 50 document at n = 200
    // gets scale 2 and offset (0, 50).
    const float scale = side / std::max(size.width, size.height);
    const gui::Point offset{(side - size.width * scale) / 2, (side - size.height * scale) / 2};
    return tree.render_rgba(n, n, scale, offset);
}

void logo_alpha_bounds(LogoCache& cache) {
    if (cache.master || !cache.tree) return;
    const std::vector<std::uint8_t> bytes = render_logo_at(*cache.tree, kMasterSide);
    if (bytes.size() != std::size_t{kMasterSide} * kMasterSide * 4) {
        cache.master = std::string("the renderer gave no picture");
        return;
    }
    LogoMaster master;
    master.rgba.assign(bytes.begin(), bytes.end());
    std::uint32_t left = kMasterSide, top = kMasterSide, right = 0, bottom = 0;
    for (std::uint32_t y = 0; y < kMasterSide; ++y) {
        const std::uint8_t* row = bytes.data() + std::size_t{y} * kMasterSide * 4;
        for (std::uint32_t x = 0; x < kMasterSide; ++x) {
            if (row[x * 4 + 3] < 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // With no pixel at alpha 128 or more, `left` is still 1024 and `right` still 0.
    if (left > right || top > bottom) {
        cache.master = std::string("the logo is empty");
        return;
    }
    // `right` and `bottom` are the last pixels inside, hence the added 1: columns 20 to 29 make a
    // width of 10.
    master.alpha_bounds = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right + 1 - left),
                           static_cast<float>(bottom + 1 - top)};
    cache.master = std::move(master);
}

std::shared_ptr<const gui::BgraImage> logo_image(LogoCache& cache, gui::Platform& platform, std::string_view source,
                                                 std::uint32_t n) {
    if (const auto found = cache.images.find(n); found != cache.images.end()) return found->second;
    std::shared_ptr<const gui::BgraImage> image = produce(cache, platform, source, n);
    // A null image is stored as well, so a failed size is neither tried nor logged again.
    cache.images.emplace(n, image);
    return image;
}

}  // namespace ui::logo
