#pragma once
// What the font collection asks of the platform's font configuration beside the font
// files: the families configured for the generic names, the installed families configured
// in place of a family name the machine lacks ("Helvetica", "Menlo"), and the fallback
// families of a script in a language.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "font_files.hpp"
#include "unicode_text.hpp"

namespace text_engine {

class FontConfiguration {
public:
    virtual ~FontConfiguration() = default;
    // Families configured for a generic name ("serif", "sans-serif", "monospace", "cursive",
    // "fantasy", "system-ui", "emoji", "math"), in preference order.
    virtual std::vector<std::string> generic_families(std::string_view generic) const = 0;
    // Families configured in place of `family`, in preference order (the name itself excluded).
    virtual std::vector<std::string> substitutes(std::string_view family) const = 0;
    // Families whose fonts cover a sample of `script`, best first, for the language made
    // canonical for that script; empty for a script without a sample text.
    virtual std::vector<std::string> fallback_families(const ScriptTag& script,
                                                       const std::optional<std::string>& language) const = 0;
};

// The machine's configuration, through fontconfig.
std::shared_ptr<const FontConfiguration> system_font_configuration();

// The installed font files fontconfig lists, and the XDG font folders: $XDG_DATA_HOME/fonts
// (default ~/.local/share/fonts), ~/.fonts and the "fonts" folder of each $XDG_DATA_DIRS
// entry (default /usr/local/share and /usr/share).
FontSources system_font_sources();

}  // namespace text_engine
