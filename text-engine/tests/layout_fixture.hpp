#pragma once
// Paragraphs and frames for the layout tests. Placeholder spans give boxes of exact sizes,
// so positions can be checked to the pixel whatever the font.

#include <string>
#include <vector>

#include "fonts_fixture.hpp"
#include "text-engine/layout.hpp"

namespace text_engine::testing {

inline StyleSpan dejavu(float size = 12) { return span_of("DejaVu Sans", size); }

inline StyleSpan box_span(float width, float height = 10) {
    StyleSpan span = dejavu();
    span.placeholder = Placeholder{width, height};
    return span;
}

// A paragraph of one span over `text`.
inline TextParagraph paragraph_of(const std::string& text, const StyleSpan& span = dejavu()) {
    TextParagraph p;
    append_styled_text(p.text, p.spans, text, span);
    return p;
}

// `count` words, each one box `width` wide and `height` tall, with spaces between.
inline TextParagraph box_words(std::size_t count, float width, float height = 10) {
    TextParagraph p;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) append_styled_text(p.text, p.spans, " ", dejavu());
        append_styled_text(p.text, p.spans, "x", box_span(width, height));
    }
    return p;
}

inline TextFrame rect_frame(double width, double height, std::uint16_t columns = 1, float gap = 12) {
    TextFrame f;
    f.shape = FrameRect{0, 0, width, height};
    f.column_count = columns;
    f.column_gap = gap;
    return f;
}

inline TextLayout lay_out(const std::vector<TextParagraph>& paragraphs, const TextFrame& frame,
                          const LayoutCursor& start = {}) {
    return layout_runs(paragraphs, frame, system_fonts(), shared_hyphenation_context(), start);
}

}  // namespace text_engine::testing
