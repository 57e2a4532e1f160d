/*
 * Draws the brand mark by turning its logical size into device pixels, asking the application-wide
 * cache for that picture and showing it at the logical size. When the cache has none, an empty box
 * of the same size keeps the layout unchanged. The source text matters only until the cache has
 * parsed a tree, so a logo must be installed before the first successful draw.
 */
#include "ui/logo/brand_logo.hpp"

#include <algorithm>
#include <cmath>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "gui/window/window.hpp"
#include "ui/logo/logo_cache.hpp"

namespace ui::logo {

extern const char kBuiltInLogoSvg[];

namespace {

std::string_view& installed_source() {
    static std::string_view source;
    return source;
}

}  // namespace

void set_brand_logo_svg(std::string_view text) {
    std::string_view& source = installed_source();
    // An empty text does not count as an installation, so a later call can still set one.
    if (source.empty()) source = text;
}

std::string_view brand_logo_source() {
    const std::string_view source = installed_source();
    return source.empty() ? std::string_view(kBuiltInLogoSvg) : source;
}

gui::AnyElement BrandLogo::build(gui::Window& window, gui::App& app) {
    // A size that is not a finite, non-negative number is drawn as nothing.
    const float size = std::isfinite(size_) ? std::max(size_, 0.0f) : 0.0f;
    const std::uint32_t n = logo_pixel_size(size, window.scale_factor());
    LogoCache& cache = app.default_global<LogoCache>();
    if (std::shared_ptr<const gui::BgraImage> image = logo_image(cache, app.platform(), brand_logo_source(), n)) {
        return gui::img(std::move(image)).w(size).h(size).flex_shrink_0();
    }
    return gui::div().w(size).h(size).flex_shrink_0();
}

}  // namespace ui::logo
