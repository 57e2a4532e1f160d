#include "shell/core_text.hpp"

namespace shell {

std::string_view core_text(CoreText text) {
    switch (text) {
        case CoreText::About: return "About {app}";
        case CoreText::Hide: return "Hide {app}";
        case CoreText::Quit: return "Quit {app}";
        case CoreText::Window: return "Window";
        case CoreText::Minimize: return "Minimize";
        case CoreText::Zoom: return "Zoom";
        case CoreText::Appearance: return "Appearance";
        case CoreText::AppearanceSystem: return "System";
        case CoreText::AppearanceLight: return "Light";
        case CoreText::AppearanceDark: return "Dark";
        case CoreText::Settings: return "Settings…";
        case CoreText::CheckForUpdates: return "Check for Updates…";
        case CoreText::ContactSupport: return "Contact Support…";
        case CoreText::File: return "File";
        case CoreText::Close: return "Close";
        case CoreText::View: return "View";
    }
    return {};
}

}  // namespace shell
