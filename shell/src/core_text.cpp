#include "shell/core_text.hpp"

#include <array>

#include "platform/ui_language.hpp"

namespace shell {

namespace {

// One text per UI language in the order en, de, fr, es, hu, sk, ro; an empty one reads as
// the English text until its translation is written.
using Texts = std::array<std::string_view, platform::kUiLanguageCount>;

Texts texts_of(CoreText text) {
    switch (text) {
        case CoreText::About: return {"About {app}"};
        case CoreText::Hide: return {"Hide {app}"};
        case CoreText::Quit: return {"Quit {app}"};
        case CoreText::Window: return {"Window", "Fenster"};
        case CoreText::Minimize: return {"Minimize"};
        case CoreText::Zoom: return {"Zoom"};
        case CoreText::Appearance: return {"Appearance"};
        case CoreText::AppearanceSystem: return {"System"};
        case CoreText::AppearanceLight: return {"Light"};
        case CoreText::AppearanceDark: return {"Dark"};
        case CoreText::Settings: return {"Settings…"};
        case CoreText::CheckForUpdates: return {"Check for Updates…"};
        case CoreText::ContactSupport: return {"Contact Support…"};
        case CoreText::File: return {"File", "Ablage"};
        case CoreText::Close: return {"Close"};
        case CoreText::View: return {"View", "Darstellung"};
    }
    return {};
}

}  // namespace

std::string_view core_text(CoreText text) {
    const Texts texts = texts_of(text);
    const std::string_view translated = texts[platform::current_ui_language() % platform::kUiLanguageCount];
    return translated.empty() ? texts[0] : translated;
}

}  // namespace shell
