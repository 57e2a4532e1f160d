#pragma once
// A layer's text set by the text engine into glyph outlines in layer coordinates, each
// with its anchor and its character, word and line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/text.hpp"
#include "platform/geometry/path.hpp"
#include "text-engine/font_context.hpp"
#include "text/range_selection.hpp"

namespace render {

// The most characters of a text that are laid out.
inline constexpr std::size_t kMaxTextCharacters = 20000;

// The text cut to kMaxTextCharacters (ill-formed UTF-8 replaced), upper-cased when asked
// and cut again; none when nothing but whitespace is left.
std::optional<std::string> prepared_text(std::string_view text, bool all_caps);

struct TextSettings {
    std::string family;
    std::uint16_t weight = 400;
    bool italic = false;
    double size = 0;
    double tracking = 0;
    std::optional<double> leading;  // pixels, when the layer sets it
    std::optional<double> box_width;
    model::TextAlign align = model::TextAlign::Left;
};

struct PlacedGlyph {
    platform::geometry::Path outline;
    platform::geometry::Point anchor;  // the middle of the advance, on the baseline
    GlyphUnits units;
};

std::vector<PlacedGlyph> lay_out_glyphs(const std::string& text, const TextSettings& settings,
                                        text_engine::FontContext& fonts);

}  // namespace render
