/*
 * Builds a text together with the style spans that cover it. append_styled_text lengthens the last
 * span when same_style finds no difference and otherwise adds a new one, so neighbouring pieces of
 * one style share a span.
 */
#include "text-engine/style_span.hpp"

namespace text_engine {

// The span's end is left out, so spans over different stretches of text can match.
bool same_style(const StyleSpan& a, const StyleSpan& b) {
    return a.size == b.size && a.tracking == b.tracking && a.baseline_shift == b.baseline_shift &&
           a.scale_x == b.scale_x && a.scale_y == b.scale_y && a.ligatures == b.ligatures &&
           a.underline == b.underline && a.strikethrough == b.strikethrough && a.no_break == b.no_break &&
           a.decoration_tag == b.decoration_tag && a.weight == b.weight && a.style == b.style && a.width == b.width &&
           a.family == b.family && a.optical_kerning == b.optical_kerning && a.position == b.position &&
           a.caps == b.caps && a.features == b.features && a.variations == b.variations && a.language == b.language &&
           a.placeholder == b.placeholder;
}

const StyleSpan& default_style_span() {
    static const StyleSpan kDefault;
    return kDefault;
}

void append_styled_text(std::string& text, std::vector<StyleSpan>& spans, std::string_view piece,
                        const StyleSpan& style) {
    text.append(piece);
    if (!spans.empty() && same_style(spans.back(), style)) {
        // The end is the text's length after the append: "ab" and then "cd" in one style leave a
        // single span ending at 4.
        spans.back().end = text.size();
        return;
    }
    spans.push_back(style);
    spans.back().end = text.size();
}

}  // namespace text_engine
