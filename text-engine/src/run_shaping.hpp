#pragma once
// Shaping one run (one span style, face, script and bidi level) into glyphs in pixels:
// size and baseline (superscript, subscript, baseline shift, synthetic small caps), the
// OpenType features, the variation instance and the letter spacing, then the shaper.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "font_context_state.hpp"
#include "text-engine/style_span.hpp"
#include "unicode_text.hpp"

namespace text_engine {

struct FeatureSetting {
    std::uint32_t tag = 0;
    std::uint32_t value = 0;
    std::uint32_t start = 0;
    std::uint32_t end = UINT32_MAX;
};

struct ShapingSettings {
    std::vector<FeatureSetting> features;
    ScriptTag script{};  // all zero: let the shaper guess
    std::optional<std::string> language;  // BCP 47
    float scale = 1;  // pixels per font unit
    float scale_x = 1;
    float tracking = 0;  // pixels added after each cluster
    bool uppercase = false;
};

struct ShapedGlyph {
    std::uint64_t cluster = 0;  // byte offset of the cluster's first character in the paragraph text
    std::uint32_t glyph_id = 0;  // kPlaceholderGlyph marks a placeholder box
    float advance = 0;  // pixels
    float x_offset = 0;
    float y_offset = 0;  // y downward
    bool unsafe_to_break = false;
};

inline constexpr std::uint32_t kPlaceholderGlyph = 0xFFFFFFFF;

struct ShapedRun {
    std::vector<ShapedGlyph> glyphs;  // shaper order: visual order for right-to-left runs
    ShapingSettings settings;  // kept to shape other text (a hyphen) in the same style
    SharedInstance instance;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::uint64_t span_index = 0;
    float size = 0;  // final size in pixels
    float baseline_offset = 0;  // y downward; negative raises
    float scale_x = 1;
    std::uint8_t level = 0;  // odd: right to left
};

// One run before shaping.
struct ItemRun {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::uint64_t span = 0;
    SharedInstance face;
    ScriptTag script = kLatin;
    std::uint8_t level = 0;
    bool synthesize_small_caps = false;
};

// Which faces (font id, face index) really have small capitals.
using SmallCapsTable = std::map<std::pair<std::uint64_t, std::uint32_t>, bool>;

ShapedRun shape_run(std::string_view text, const ItemRun& run, const StyleSpan& span, const SmallCapsTable& small_caps);

// Shapes text[start, end) on its own (with up to 16 characters of context on each side
// unless upper-casing) and converts the shaper's output to pixels through the settings'
// scale. Empty when the range is reversed, outside the text or not on character boundaries.
std::vector<ShapedGlyph> shape_text(std::string_view text, std::size_t start, std::size_t end, const FaceInstance& face,
                                    const ShapingSettings& settings, std::uint8_t level);

// A span size as shaping uses it: 0.1 to 10000, 12 when not a number.
float shaping_size(float size);

}  // namespace text_engine
