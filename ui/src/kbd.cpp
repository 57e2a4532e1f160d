/*
 * Turns a key binding such as "cmd-shift-p" into glyphs and draws a label as a small key cap.
 * keystroke_glyphs does the text part and Kbd::build the drawing; the label is shown as given, so
 * callers convert the binding first.
 */
#include "ui/kbd.hpp"

#include <array>

#include "gui/element/div.hpp"
#include "platform/case/case_mapping.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace ui::components::kbd {

namespace {

struct KeyGlyph {
    std::string_view key;
    std::string_view glyph;
};

constexpr std::array<KeyGlyph, 10> kKeyGlyphs = {{
    {"up", "↑"},
    {"down", "↓"},
    {"left", "←"},
    {"right", "→"},
    {"enter", "↩"},
    {"tab", "Tab"},
    {"space", "Space"},
    {"escape", "Esc"},
    {"delete", "⌦"},
    {"backspace", "⌫"},
}};

}  // namespace

gui::AnyElement Kbd::build(gui::Window&, gui::App& app) {
    const Palette& p = current_palette(app);
    // A tint colours the text at full strength and the fill at 20 percent; without one, both come
    // from the palette.
    return with_text_style(gui::div(), preset::caption)
        .line_height(18)
        .font_weight(500)
        .text_color(tint_ ? *tint_ : p.text_secondary)
        .flex()
        .flex_row()
        .items_center()
        .flex_shrink_0()
        .h(18)
        .px(5)
        .rounded(4)
        .bg(tint_ ? tint_->opacity(0.2f) : p.subtle_fill)
        .child(label_);
}

std::string keystroke_glyphs(std::string_view binding) {
    std::string_view modifiers, key = binding;
    // A trailing "--" means the key is the dash itself: "ctrl--" splits into "ctrl" and "-". A
    // lone "-" skips both branches and stays the key.
    if (binding.size() > 1 && binding.ends_with("--")) {
        modifiers = binding.substr(0, binding.size() - 2);
        key = "-";
    } else if (binding.size() > 1) {
        const std::size_t dash = binding.rfind('-');
        if (dash != std::string_view::npos) {
            modifiers = binding.substr(0, dash);
            key = binding.substr(dash + 1);
        }
    }

    // Flags make the output order fixed and drop repeats: "cmd-shift-p" and "shift-cmd-p" both
    // give "⇧⌘P". Unknown modifier names are ignored.
    bool control = false, option = false, shift = false, command = false;
    while (!modifiers.empty()) {
        const std::size_t dash = modifiers.find('-');
        const std::string_view token = modifiers.substr(0, dash);
        if (token == "ctrl") control = true;
        else if (token == "alt") option = true;
        else if (token == "shift") shift = true;
        else if (token == "cmd" || token == "secondary") command = true;
        modifiers = dash == std::string_view::npos ? std::string_view() : modifiers.substr(dash + 1);
    }

    std::string out;
    if (control) out += "⌃";
    if (option) out += "⌥";
    if (shift) out += "⇧";
    if (command) out += "⌘";
    for (const KeyGlyph& g : kKeyGlyphs) {
        if (g.key == key) return out += g.glyph;
    }
    // Keys outside the table, such as letters or "f5", are shown in upper case.
    return out += platform::upper_case(key);
}

}  // namespace ui::components::kbd
