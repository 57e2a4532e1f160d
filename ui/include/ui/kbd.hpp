#pragma once
// The key-cap label, and the glyph text of a key binding ("alt-cmd-h" shows as ⌥⌘H).

#include <optional>
#include <string>
#include <string_view>

#include "gui/color.hpp"
#include "gui/element/component.hpp"

namespace ui::components::kbd {

class Kbd final : public gui::Component {
public:
    explicit Kbd(std::string label) : label_(std::move(label)) {}
    // Tints the cap (its colour at a fifth of its alpha) and the text.
    Kbd&& tint(gui::Hsla color) {
        tint_ = color;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    std::string label_;
    std::optional<gui::Hsla> tint_;
};

// Control, option, shift and command glyphs in that order, then the key's glyph or the
// key upper-cased.
std::string keystroke_glyphs(std::string_view binding);

}  // namespace ui::components::kbd
