#pragma once
// Fonts for the tests: the system's context (made once per test program, shared by the
// tests, which run one after another), contexts over chosen files, and paths of fonts that
// the set-up script installs.

#include <memory>
#include <string>
#include <vector>

#include "font_configuration.hpp"
#include "font_context_state.hpp"
#include "text-engine/font_context.hpp"

namespace text_engine::testing {

inline const std::string kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::string kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline const std::string kDejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
inline const std::string kLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
inline const std::string kNotoColorEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// The system's fonts, loaded on first use.
FontContext& system_fonts();

// A context over exactly these files, without the system's font configuration.
FontContext fonts_from(const std::vector<std::string>& files);

// A configuration that knows no generic families, substitutes or fallbacks.
std::shared_ptr<const FontConfiguration> no_configuration();

// A span of `size` pixels in `family`.
StyleSpan span_of(const std::string& family, float size = 20);

}  // namespace text_engine::testing
