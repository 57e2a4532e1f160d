/*
 * Resolves a font request in two steps: the collection proposes candidates for the wanted families
 * and attributes, then one of them is opened as a face instance. resolve_font caches by request,
 * while face_instance_for caches by face and synthesis, so different requests that end at the same
 * face can share one instance. Fallback searches also use query_attributes and face_instance_for,
 * and so share those instances.
 */
#include "font_matching.hpp"

#include <algorithm>

#include "face_handle.hpp"
#include "face_metrics.hpp"

namespace text_engine {

namespace {

constexpr std::size_t kMostCandidates = 8;

// Substitutes are asked for only when the family itself is unknown. The sans-serif families follow
// in both cases, so an unknown name still has something to match, and those already listed are not
// added twice.
std::vector<FamilyId> request_families(const FontCollection& collection, const std::string& family) {
    std::vector<FamilyId> ids;
    if (const auto id = collection.find_family(family)) {
        ids.push_back(*id);
    } else {
        ids = collection.substitutes(family);
    }
    for (FamilyId id : collection.generic(GenericFamily::SansSerif)) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

// The candidate to use: among the first candidate's family, those whose attributes equal
// the first's, the one with the most glyphs (the later one on a tie).
const Candidate& choose_candidate(FontContext& fonts, const std::vector<Candidate>& candidates) {
    const FontCollection& collection = fonts.state().collection;
    const Candidate& first = candidates.front();
    const FaceAttributes& attributes = collection.faces()[first.face].attributes;
    const Candidate* chosen = &first;
    std::uint32_t best = candidate_glyph_count(fonts, first);
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        if (c.family != first.family || !(collection.faces()[c.face].attributes == attributes)) continue;
        const std::uint32_t count = candidate_glyph_count(fonts, c);
        if (count >= best) {
            best = count;
            chosen = &c;
        }
    }
    return *chosen;
}

}  // namespace

QueryAttributes query_attributes(const StyleSpan& span) {
    QueryAttributes q;
    // The collection takes width as a ratio: 125 becomes 1.25, and 400 is first held to 200 and
    // becomes 2.0.
    q.width_ratio = static_cast<float>(std::clamp<std::uint16_t>(span.width, 50, 200)) / 100.0f;
    q.weight = static_cast<float>(std::clamp<std::uint16_t>(span.weight, 1, 1000));
    q.style = span.style == 1 ? FaceStyle::Italic : FaceStyle::Normal;
    return q;
}

SharedInstance resolve_font(FontContext& fonts, const StyleSpan& span) {
    FontContext::State& state = fonts.state();
    // The key holds the span's values before clamping, so weights 0 and 1 get separate entries
    // with the same answer.
    FamilyQuery key{span.family, span.weight, span.style, span.width};
    if (const auto hit = state.family_query_cache.find(key); hit != state.family_query_cache.end()) {
        // An entry without a value means the request was tried before and failed; it gives null
        // without a new search.
        return hit->second.value_or(nullptr);
    }
    const std::vector<Candidate> candidates = state.collection.candidates(
        request_families(state.collection, span.family), query_attributes(span), kMostCandidates);
    SharedInstance result;
    if (!candidates.empty()) result = face_instance_for(fonts, choose_candidate(fonts, candidates), span.weight);
    state.family_query_cache.insert_or_assign(std::move(key), result ? std::optional(result) : std::nullopt);
    return result;
}

SharedInstance face_instance_for(FontContext& fonts, const Candidate& candidate, std::uint16_t requested_weight) {
    FontContext::State& state = fonts.state();
    const FaceRecord& face = state.collection.faces()[candidate.face];
    const Synthesis& synthesis = candidate.synthesis;
    std::uint32_t style_word = synthesis.skew != 0 ? 0x10000u : 0u;
    // The weight matters to the key only when variations are applied, so a face without them is
    // shared between weights. It fits in the low 16 bits, clear of the skew flag: weight 700 with
    // skew gives 0x102BC.
    if (!synthesis.variations.empty()) style_word |= requested_weight;
    const InstanceKey key{face.source_id, face.face_index, synthesis.embolden, style_word, synthesis.variations};
    if (const auto hit = state.instance_cache.find(key); hit != state.instance_cache.end()) return hit->second;

    auto handle = FaceHandle::open(state.collection.font_data(face.source_id), face.face_index, synthesis.variations);
    // The failure is not stored in the instance cache, so a later call tries to open the face
    // again unless the caller has cached its own answer.
    if (!handle) return nullptr;
    const Family* family = state.collection.family(face.family);
    auto instance = build_face_instance(std::move(handle), face.source_id, face.face_index,
                                        family ? family->name : std::string(), synthesis.embolden ? 1 : 0,
                                        static_cast<float>(synthesis.skew), synthesis.skew != 0 ? 1 : 0);
    state.instance_cache.insert_or_assign(key, instance);
    return instance;
}

// Opens the face afresh on each call, without variations since they do not change the number of
// glyphs. The request cache in resolve_font keeps this cost to the first lookup.
std::uint32_t candidate_glyph_count(FontContext& fonts, const Candidate& candidate) {
    const FaceRecord& face = fonts.state().collection.faces()[candidate.face];
    const auto handle = FaceHandle::open(fonts.state().collection.font_data(face.source_id), face.face_index);
    return handle ? handle->glyph_count() : 0;
}

}  // namespace text_engine
