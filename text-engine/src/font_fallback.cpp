/*
 * Tries the span's primary face first, then a cached answer, and only on a cache miss searches the
 * emoji, script and last-resort families. The face is chosen by the cluster's first character;
 * later characters only help decide whether the cluster is an emoji. cluster_face drives this, the
 * searches hand the collection a coverage test to run on its candidates, and face_instance_for
 * turns a match into an instance. The fallback cache lives in the FontContext's state, so its
 * answers carry over between calls on the same context.
 */
#include "font_fallback.hpp"

#include <unicode/uloc.h>

#include "face_handle.hpp"
#include "font_matching.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"
#include "unicode_text.hpp"

namespace text_engine {

namespace {

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Looks the character up in the font data itself, so no face instance is built for a candidate
// that is turned down. A face recorded without a character map, or whose data cannot be had,
// covers nothing.
bool covers(FontContext& fonts, const Candidate& candidate, char32_t c) {
    FontCollection& collection = fonts.state().collection;
    const FaceRecord& face = collection.faces()[candidate.face];
    if (!face.charmap) return false;
    const auto data = collection.font_data(face.source_id);
    return data && charmap_covers(c, charmap_subtable(data->view(), *face.charmap));
}

std::optional<Candidate> first_covering(FontContext& fonts, const std::vector<FamilyId>& families,
                                        const std::vector<FamilyId>& fallbacks, const StyleSpan& span, char32_t c) {
    return fonts.state().collection.query(families, fallbacks, query_attributes(span),
                                          [&](const Candidate& candidate) { return covers(fonts, candidate, c); });
}

bool primary_serves(const FaceInstance& primary, bool emoji, char32_t f) {
    // An emoji needs a colour face: a text face with a plain glyph for U+2764 is passed over when
    // U+FE0F follows that character.
    if (emoji) return primary.face && primary.face->is_colour() && has_glyph(primary, f);
    return has_glyph(primary, f) || keeps_primary_face(f);
}

SharedInstance search(FontContext& fonts, char32_t f, bool emoji, const StyleSpan& span) {
    std::optional<Candidate> found;
    if (emoji) found = query_covering_face(fonts, {GenericFamily::Emoji}, span, f);
    const ScriptTag script = script_of(f);
    // Common characters such as digits and punctuation belong to no single script, so there are no
    // script families to ask for and they go on to the last-resort list.
    if (!found && !is_common_script(script)) {
        FontCollection& collection = fonts.state().collection;
        std::vector<FamilyId> fallbacks = collection.fallback_families(script, parsed_language(span));
        // The Han families go in behind the script's own and are asked for without a language, so
        // they back up the more specific choice instead of replacing it.
        for (FamilyId id : collection.fallback_families(kHan, std::nullopt)) fallbacks.push_back(id);
        found = first_covering(fonts, {}, fallbacks, span, f);
    }
    if (!found) found = query_covering_face(fonts, last_resort_families(), span, f);
    return found ? face_instance_for(fonts, *found, span.weight) : nullptr;
}

}  // namespace

bool is_emoji_cluster(std::string_view cluster) {
    if (cluster.empty()) return false;
    const char32_t f = platform::decode_utf8(cluster, 0).value;
    // Regional indicators start at U+1F1E6, just past the excluded stretch, so flags count at
    // once, while an enclosed letter such as U+1F150 needs one of the marks looked for below.
    if (in(f, 0x1F000, 0x1FAFF) && !in(f, 0x1F100, 0x1F1E5)) return true;
    bool joiner = false;
    for (std::size_t at = 0; at < cluster.size();) {
        const platform::Utf8Char d = platform::decode_utf8(cluster, at);
        if (d.value == 0xFE0F || d.value == 0x20E3) return true;
        joiner = joiner || d.value == 0x200D;
        at += d.length;
    }
    // A joiner alone proves nothing, since ordinary scripts use it too. U+2764 U+200D U+1F525
    // passes because U+2764 lies in 0x2600 to 0x27BF; a Devanagari letter with a joiner does not.
    return joiner && (in(f, 0x1F000, 0x1FAFF) || in(f, 0x2600, 0x27BF) || in(f, 0x2B00, 0x2BFF) ||
                      in(f, 0x2190, 0x21FF) || in(f, 0x2300, 0x23FF));
}

bool keeps_primary_face(char32_t c) {
    return platform::is_white_space(c) || c <= 0x1F || in(c, 0x7F, 0x9F) || c == 0xAD || in(c, 0x200B, 0x200D) ||
           c == 0x2028 || c == 0x2029 || c == 0xFEFF;
}

const std::vector<FamilyEntry>& last_resort_families() {
    static const std::vector<FamilyEntry> kFamilies = {
        GenericFamily::SansSerif,
        GenericFamily::SystemUi,
        GenericFamily::Serif,
        GenericFamily::Emoji,
        GenericFamily::Math,
        GenericFamily::Monospace,
        std::string("Apple Symbols"),
        std::string("Segoe UI Symbol"),
        std::string("Segoe UI Historic"),
        std::string("Arial Unicode MS"),
        std::string("Noto Sans Symbols"),
        std::string("Noto Sans Symbols 2"),
        std::string("Noto Sans Math"),
        std::string("DejaVu Sans"),
        std::string("STIX Two Text"),
        std::string("Cambria Math"),
        std::string("LastResort"),
    };
    return kFamilies;
}

std::optional<Candidate> query_covering_face(FontContext& fonts, const std::vector<FamilyEntry>& families,
                                             const StyleSpan& span, char32_t c) {
    return first_covering(fonts, fonts.state().collection.resolve_entries(families), {}, span, c);
}

std::optional<std::string> parsed_language(const StyleSpan& span) {
    if (!span.language || span.language->empty()) return std::nullopt;
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    int32_t parsed = 0;
    UErrorCode error = U_ZERO_ERROR;
    uloc_forLanguageTag(span.language->c_str(), locale, ULOC_FULLNAME_CAPACITY, &parsed, &error);
    // ICU can succeed after reading only the well-formed start of a tag, so the count of
    // characters it read must match the whole length. The tag itself is returned, not ICU's locale
    // name.
    if (U_FAILURE(error) || parsed != static_cast<int32_t>(span.language->size())) return std::nullopt;
    return *span.language;
}

SharedInstance cluster_face(FontContext& fonts, std::string_view cluster, const StyleSpan& span,
                            const SharedInstance& primary) {
    if (cluster.empty()) return primary;
    const char32_t f = platform::decode_utf8(cluster, 0).value;
    const bool emoji = is_emoji_cluster(cluster);
    // This test comes before the cache because the key does not identify the primary face.
    if (primary && primary_serves(*primary, emoji, f)) return primary;
    auto& cache = fonts.state().fallback_cache;
    FallbackCacheKey key{span.language, static_cast<std::uint32_t>(f), span.weight,
                         emoji ? std::uint8_t{1} : std::uint8_t{0}, span.style};
    auto hit = cache.find(key);
    if (hit == cache.end()) {
        SharedInstance found = search(fonts, f, emoji, span);
        // An empty optional records a failed search, so the same character is not searched for
        // again.
        hit = cache.emplace(std::move(key), found ? std::optional(found) : std::nullopt).first;
    }
    // A recorded failure gives the primary face of this call, which may itself be null.
    return hit->second ? *hit->second : primary;
}

}  // namespace text_engine
