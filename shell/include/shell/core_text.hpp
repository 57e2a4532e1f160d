#pragma once
// Texts of the shell's core table, named by what they are for. The menu bar's texts alone
// so far; the languages other than English have only the texts written so far, and read
// English for the rest.

#include <cstdint>
#include <string_view>

namespace shell {

enum class CoreText : std::uint8_t {
    About,  // "About {app}"
    Hide,  // "Hide {app}"
    Quit,  // "Quit {app}"
    Window,
    Minimize,
    Zoom,
    Appearance,
    AppearanceSystem,
    AppearanceLight,
    AppearanceDark,
    Settings,
    CheckForUpdates,
    ContactSupport,
    File,
    Close,
    View,
};

// The text in the current UI language, with its "{app}" placeholder unfilled.
std::string_view core_text(CoreText text);

}  // namespace shell
