#pragma once
// Choosing the face of one grapheme cluster: the span's primary face when it covers the
// cluster, otherwise the first face that covers the cluster's first character in the emoji
// family (for emoji), the fallback families of its script and language, and a fixed
// last-resort list. Answers, "none found" included, are cached in the FontContext.

#include <optional>
#include <string_view>
#include <vector>

#include "font_collection.hpp"
#include "font_context_state.hpp"
#include "text-engine/style_span.hpp"

namespace text_engine {

bool is_emoji_cluster(std::string_view cluster);

// Characters that never start a fallback search (spaces, controls, joiners, separators).
bool keeps_primary_face(char32_t c);

// The last-resort families, in order.
const std::vector<FamilyEntry>& last_resort_families();

// One query over `families` only, taking the first face whose character map covers `c`.
std::optional<Candidate> query_covering_face(FontContext& fonts, const std::vector<FamilyEntry>& families,
                                             const StyleSpan& span, char32_t c);

// The cluster's face (the primary face, a fallback face, or none).
SharedInstance cluster_face(FontContext& fonts, std::string_view cluster, const StyleSpan& span,
                            const SharedInstance& primary);

// The span's language parsed as a BCP 47 tag; nothing when absent or malformed.
std::optional<std::string> parsed_language(const StyleSpan& span);

}  // namespace text_engine
