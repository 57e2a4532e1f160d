#pragma once
// The kit's theme: named colour keys ("primary.background", "muted.foreground") with a
// light and a dark configuration, one of which is current. The program may install its own
// configurations (the defaults with some keys laid over); every change notifies the theme's
// observers and redraws every window.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/color.hpp"

namespace gui_kit {

enum class ThemeMode : std::uint8_t { Light, Dark };

struct ThemeConfig {
    std::map<std::string, gui::Hsla, std::less<>> colors;

    // Lays (key, colour text) pairs over the configuration, in order; texts that are not
    // "#rrggbb" or "#rrggbbaa" are skipped.
    ThemeConfig with(const std::vector<std::pair<std::string, std::string>>& pairs) const;
};

ThemeConfig default_config(ThemeMode mode);

class Theme {
public:
    // The theme of the app, created from the default configurations when missing.
    static Theme& global(gui::App& app);
    static bool exists(gui::App& app) { return app.has_global<Theme>(); }
    // Installs the configurations of both modes and applies the current mode's.
    static void install(gui::App& app, ThemeConfig light, ThemeConfig dark);
    // Switches the mode; notifies and redraws.
    static void change(gui::App& app, ThemeMode mode);

    ThemeMode mode() const { return mode_; }
    bool is_dark() const { return mode_ == ThemeMode::Dark; }
    // The colour of a key in the current mode; transparent for an unknown key.
    gui::Hsla color(std::string_view key) const;
    const ThemeConfig& config(ThemeMode mode) const { return mode == ThemeMode::Dark ? dark_ : light_; }

private:
    ThemeMode mode_ = ThemeMode::Light;
    ThemeConfig light_ = default_config(ThemeMode::Light);
    ThemeConfig dark_ = default_config(ThemeMode::Dark);
};

// Shorthand for widgets: the current theme's colour of a key.
inline gui::Hsla color(gui::App& app, std::string_view key) { return Theme::global(app).color(key); }

}  // namespace gui_kit
