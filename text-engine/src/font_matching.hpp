#pragma once
// Turning a span's font request (family, weight, width, style) into a face instance, with
// both answers cached in the FontContext.

#include <cstdint>

#include "font_collection.hpp"
#include "font_context_state.hpp"
#include "text-engine/style_span.hpp"

namespace text_engine {

// The query attributes of a span: width clamped to 50 to 200 percent, weight to 1 to 1000
// (0 counts as 1), italic for style 1.
QueryAttributes query_attributes(const StyleSpan& span);

// The primary face of a span's request, or none when nothing matches (cached either way).
SharedInstance resolve_font(FontContext& fonts, const StyleSpan& span);

// The instance of a matched face with its synthesis; none when its data cannot be opened.
SharedInstance face_instance_for(FontContext& fonts, const Candidate& candidate, std::uint16_t requested_weight);

// The number of glyphs of a candidate's face; 0 when it cannot be opened.
std::uint32_t candidate_glyph_count(FontContext& fonts, const Candidate& candidate);

}  // namespace text_engine
