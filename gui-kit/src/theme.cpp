/*
 * Supplies the kit's colours by name, for a light and a dark appearance. default_config fills a
 * ThemeConfig from one column of the key table, and ThemeConfig::with lays colours given as hex
 * text over a copy. The app-wide Theme holds one configuration for each mode: install replaces
 * both, change picks the mode in use, and either one refreshes the windows. Theme::color looks a
 * key up in the current mode's configuration only.
 */
#include "gui-kit/theme.hpp"

#include <array>
#include <cstdint>

namespace gui_kit {

namespace {

// Every key the kit knows, with its light and dark default as 0xRRGGBBAA.
struct Key {
    std::string_view name;
    std::uint32_t light;
    std::uint32_t dark;
};

// The size is written out, so a new row needs it raised as well; a size larger than the list would
// add rows with an empty name.
constexpr std::array<Key, 41> kKeys = {{
    {"background", 0xffffffff, 0x0a0a0bff},
    {"foreground", 0x09090bff, 0xfafafaff},
    {"border", 0xe4e4e7ff, 0x27272aff},
    {"input.border", 0xe4e4e7ff, 0x27272aff},
    {"ring", 0x18181bff, 0xd4d4d8ff},
    {"caret", 0x09090bff, 0xfafafaff},
    {"selection.background", 0x2563eb40, 0x3b82f659},
    {"overlay", 0x0000000f, 0x00000040},
    {"muted.background", 0xf4f4f5ff, 0x27272aff},
    {"muted.foreground", 0x71717aff, 0xa1a1aaff},
    {"accent.background", 0xf4f4f5ff, 0x27272aff},
    {"accent.foreground", 0x18181bff, 0xfafafaff},
    {"popover.background", 0xffffffff, 0x0a0a0bff},
    {"popover.foreground", 0x09090bff, 0xfafafaff},
    {"primary.background", 0x18181bff, 0xfafafaff},
    {"primary.foreground", 0xfafafaff, 0x18181bff},
    {"primary.hover.background", 0x27272aff, 0xe4e4e7ff},
    {"primary.active.background", 0x3f3f46ff, 0xd4d4d8ff},
    {"secondary.background", 0xf4f4f5ff, 0x27272aff},
    {"secondary.foreground", 0x18181bff, 0xfafafaff},
    {"secondary.hover.background", 0xe4e4e7ff, 0x3f3f46ff},
    {"secondary.active.background", 0xd4d4d8ff, 0x52525bff},
    {"danger.background", 0xef4444ff, 0x7f1d1dff},
    {"danger.foreground", 0xfafafaff, 0xfafafaff},
    {"danger.hover.background", 0xdc2626ff, 0x991b1bff},
    {"danger.active.background", 0xb91c1cff, 0xb91c1cff},
    {"button.danger.background", 0xef4444ff, 0x7f1d1dff},
    {"button.danger.foreground", 0xfafafaff, 0xfafafaff},
    {"button.danger.hover.background", 0xdc2626ff, 0x991b1bff},
    {"button.danger.active.background", 0xb91c1cff, 0xb91c1cff},
    {"switch.background", 0xd4d4d8ff, 0x3f3f46ff},
    {"switch.thumb", 0xffffffff, 0xfafafaff},
    {"title_bar.background", 0xffffffff, 0x0a0a0bff},
    {"title_bar.border", 0xe4e4e7ff, 0x27272aff},
    {"sidebar.background", 0xfafafaff, 0x18181bff},
    {"sidebar.border", 0xe4e4e7ff, 0x27272aff},
    {"sidebar.accent.background", 0xf4f4f5ff, 0x27272aff},
    {"sidebar.foreground", 0x09090bff, 0xfafafaff},
    {"success.foreground", 0x16a34aff, 0x22c55eff},
    {"warning.foreground", 0xd97706ff, 0xf59e0bff},
    {"info.foreground", 0x2563ebff, 0x3b82f6ff},
}};

}  // namespace

ThemeConfig default_config(ThemeMode mode) {
    ThemeConfig c;
    for (const Key& k : kKeys)
        c.colors.emplace(std::string(k.name), gui::rgba(mode == ThemeMode::Dark ? k.dark : k.light));
    return c;
}

ThemeConfig ThemeConfig::with(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    ThemeConfig out = *this;
    for (const auto& [key, text] : pairs) {
        // Text that does not parse is skipped and the key keeps its earlier colour. A key outside
        // the table is added, not refused.
        if (const auto c = gui::parse_hex_color(text)) out.colors[key] = *c;
    }
    return out;
}

Theme& Theme::global(gui::App& app) { return app.default_global<Theme>(); }

void Theme::install(gui::App& app, ThemeConfig light, ThemeConfig dark) {
    app.update_global<Theme>([&](Theme& t, gui::App&) {
        t.light_ = std::move(light);
        t.dark_ = std::move(dark);
    });
    // Elements take their colours while they are built, so what is already on screen needs a
    // rebuild to show the new ones.
    app.refresh_windows();
}

void Theme::change(gui::App& app, ThemeMode mode) {
    app.update_global<Theme>([&](Theme& t, gui::App&) { t.mode_ = mode; });
    app.refresh_windows();
}

gui::Hsla Theme::color(std::string_view key) const {
    const ThemeConfig& c = config(mode_);
    auto it = c.colors.find(key);
    // An unknown or mistyped key draws nothing visible instead of failing.
    return it == c.colors.end() ? gui::kTransparent : it->second;
}

}  // namespace gui_kit
