#pragma once
// Every pixel size of the brand logo, produced once per process from one parsed document
// and, for sizes up to 1024, from one 1024-pixel master picture.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "gui/platform/platform.hpp"
#include "ui/logo/resample.hpp"

namespace ui::logo {

inline constexpr std::uint32_t kMasterSide = 1024;

struct LogoMaster {
    std::vector<float> rgba;  // kMasterSide² pixels, premultiplied, 0 to 255
    SourceRect alpha_bounds;  // the smallest rectangle of the pixels with alpha ≥ 128
};

struct LogoCache {
    std::shared_ptr<const gui::SvgDocument> tree;
    // Not computed, the master, or why there is none.
    std::optional<std::variant<LogoMaster, std::string>> master;
    // An entry without an image is a size that failed.
    std::unordered_map<std::uint32_t, std::shared_ptr<const gui::BgraImage>> images;
};

// A logical size times the scale factor, rounded half away from zero, at least 1 and at
// most the largest 32-bit value.
std::uint32_t logo_pixel_size(float size, float scale);

// The whole document in an n × n picture of premultiplied RGBA bytes, scaled uniformly to
// fit and centred; empty for n past kLargestLogo.
std::vector<std::uint8_t> render_logo_at(const gui::SvgDocument& tree, std::uint32_t n);

// Computes the master from the cache's tree, once.
void logo_alpha_bounds(LogoCache& cache);

// The image of pixel size n, produced from `source` on first request; none when that size
// failed (logged under `ui::logo`).
std::shared_ptr<const gui::BgraImage> logo_image(LogoCache& cache, gui::Platform& platform, std::string_view source,
                                                 std::uint32_t n);

}  // namespace ui::logo
