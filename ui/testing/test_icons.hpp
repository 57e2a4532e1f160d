#pragma once
// Simple line icons for tests and the gallery, in the shape the application's icon source
// gives (24 × 24, stroked in the current colour), under the names the widgets ask for.

#include <optional>
#include <string>
#include <string_view>

#include "gui/app/app.hpp"

namespace ui::testing {

// A line icon of the set's shape whose strokes are the SVG elements in `body`.
inline std::string line_icon(std::string_view body) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" )"
                       R"(stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)") +
           std::string(body) + "</svg>";
}

inline std::optional<std::string> test_icon(std::string_view path) {
    struct Icon {
        std::string_view path;
        std::string_view body;
    };
    static constexpr Icon kIcons[] = {
        {"icons/x.svg", R"(<path d="M6 6l12 12M18 6L6 18"/>)"},
        {"icons/circle-alert.svg", R"(<circle cx="12" cy="12" r="9"/><path d="M12 8v5M12 16v.5"/>)"},
        {"icons/rotate-ccw.svg", R"(<path d="M4 12a8 8 0 1 0 2.3-5.7L4 8.6M4 4v4.6h4.6"/>)"},
        {"icons/ellipsis.svg", R"(<path d="M5 12h.5M12 12h.5M19 12h.5"/>)"},
        {"icons/chevron-down.svg", R"(<path d="M6 9l6 6 6-6"/>)"},
        {"icons/chevron-right.svg", R"(<path d="M9 6l6 6-6 6"/>)"},
        {"icons/star.svg", R"(<path d="M12 3l2.7 5.6 6.1.9-4.4 4.3 1 6.1-5.4-2.9-5.4 2.9 1-6.1L3.2 9.5l6.1-.9z"/>)"},
        {"icons/trash.svg", R"(<path d="M4 7h16M9 7V4h6v3M6 7l1 13h10l1-13"/>)"},
        {"icons/check.svg", R"(<path d="M5 12.5l4.5 4.5L19 7.5"/>)"},
        {"icons/menu.svg", R"(<path d="M4 6h16M4 12h16M4 18h16"/>)"},
        {"icons/orbit.svg", R"(<circle cx="12" cy="12" r="3"/><circle cx="12" cy="12" r="9"/>)"},
    };
    for (const Icon& icon : kIcons)
        if (icon.path == path) return line_icon(icon.body);
    return std::nullopt;
}

inline void use_test_icons(gui::App& app) { app.set_asset_source(test_icon); }

}  // namespace ui::testing
