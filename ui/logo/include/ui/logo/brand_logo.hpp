#pragma once
// The product's brand mark as a square of a logical size, rendered at exactly the device
// pixels it covers.

#include <string_view>

#include "gui/element/component.hpp"

namespace ui::logo {

// Installs the logo's SVG text, which must live for the whole process; the first call wins.
void set_brand_logo_svg(std::string_view text);

// The installed logo text, or the built-in "logo.svg" when none was installed.
std::string_view brand_logo_source();

class BrandLogo final : public gui::Component {
public:
    explicit BrandLogo(float size) : size_(size) {}

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    float size_;
};

}  // namespace ui::logo
