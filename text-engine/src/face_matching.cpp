/*
 * Orders the faces of a family by how well they suit a request and works out what each must have
 * synthesised. Every face is reduced to a key of width, style and weight ranks, in which a
 * variable axis counts as the whole range it can reach. The keys are sorted, and each face then
 * gets its axis settings, emboldening and slant from the same request.
 */
#include "face_matching.hpp"

#include <algorithm>
#include <tuple>

namespace text_engine {

namespace {

// A closed interval; a face without the axis has lo equal to hi.
struct Range {
    float lo = 0;
    float hi = 0;
};

const VariationAxis* find_axis(const MatchableFace& face, std::uint32_t tag) {
    for (const VariationAxis& axis : face.axes) {
        if (axis.tag == tag) return &axis;
    }
    return nullptr;
}

// A usable axis takes precedence over the face's own weight attribute. An axis with its limits
// reversed is ignored.
Range weight_range(const MatchableFace& face) {
    if (const VariationAxis* a = find_axis(face, font_tag("wght")); a && a->min <= a->max) return {a->min, a->max};
    return {face.attributes.weight, face.attributes.weight};
}

Range width_range(const MatchableFace& face) {
    if (const VariationAxis* a = find_axis(face, font_tag("wdth")); a && a->min <= a->max) {
        // The axis is in percent while requests use ratios, so 75 to 125 becomes 0.75 to 1.25.
        return {a->min / 100.0f, a->max / 100.0f};
    }
    return {face.attributes.width_ratio, face.attributes.width_ratio};
}

bool can_italic(const MatchableFace& face) {
    const VariationAxis* a = find_axis(face, font_tag("ital"));
    return face.attributes.style == FaceStyle::Italic || (a && a->max >= 1);
}

bool can_slant(const MatchableFace& face) {
    const VariationAxis* a = find_axis(face, font_tag("slnt"));
    // Negative values on this axis lean forward, so only an axis reaching below 0 can serve as
    // oblique.
    return face.attributes.style == FaceStyle::Oblique || (a && a->min < 0);
}

// Lower is better: (group, distance).
using Rank = std::pair<int, float>;

// The group is compared before the distance, so the preferred direction wins even from further
// away. For a request of 1.0, a face at 0.75 ranks {1, 0.25} and beats one at 1.125 with {2,
// 0.125}.
Rank width_rank(const Range& r, float w) {
    if (w >= r.lo && w <= r.hi) return {0, 0};
    const bool narrower = r.hi < w;
    if (w <= 1.0f) return narrower ? Rank{1, w - r.hi} : Rank{2, r.lo - w};
    return narrower ? Rank{2, w - r.hi} : Rank{1, r.lo - w};
}

int style_rank(const MatchableFace& face, FaceStyle wanted) {
    const bool italic = can_italic(face);
    const bool oblique = can_slant(face);
    const bool upright = face.attributes.style == FaceStyle::Normal;
    switch (wanted) {
        case FaceStyle::Italic: return italic ? 0 : oblique ? 1 : 2;
        case FaceStyle::Oblique: return oblique ? 0 : italic ? 1 : 2;
        case FaceStyle::Normal: break;
    }
    // For an upright request only the declared style counts, not what the axes could do; oblique
    // faces come before italic ones.
    return upright ? 0 : face.attributes.style == FaceStyle::Oblique ? 1 : 2;
}

Rank weight_rank(const Range& r, float d) {
    if (d >= r.lo && d <= r.hi) return {0, 0};
    const bool heavier = r.lo > d;
    // Requests from 400 to 500 look first at heavier faces up to 500, then at lighter ones, then
    // above 500. For 400, faces of 500, 300 and 600 rank {1, 100}, {2, 100} and {3, 200}.
    if (d >= 400 && d <= 500) {
        if (heavier && r.lo <= 500) return {1, r.lo - d};
        if (!heavier) return {2, d - r.hi};
        return {3, r.lo - d};
    }
    if (d < 400) return heavier ? Rank{2, r.lo - d} : Rank{1, d - r.hi};
    return heavier ? Rank{1, r.lo - d} : Rank{2, d - r.hi};
}

Synthesis synthesis_for(const MatchableFace& face, const QueryAttributes& wanted) {
    Synthesis s;
    if (const VariationAxis* a = find_axis(face, font_tag("wdth"))) {
        // std::clamp needs an upper bound no lower than the lower one; the inner max guarantees
        // that even for an axis with reversed limits.
        s.variations.push_back(
            {font_tag("wdth"), std::clamp(wanted.width_ratio * 100.0f, a->min, std::max(a->min, a->max))});
    }
    const VariationAxis* wght = find_axis(face, font_tag("wght"));
    if (wght)
        s.variations.push_back(
            {font_tag("wght"), std::clamp(wanted.weight, wght->min, std::max(wght->min, wght->max))});
    const bool slanted_request = wanted.style != FaceStyle::Normal;
    const bool upright = face.attributes.style == FaceStyle::Normal;
    bool slant_made = false;
    // A face that already leans is left as it is, so an oblique standing in for an italic is not
    // slanted twice.
    if (slanted_request && upright) {
        const VariationAxis* ital = find_axis(face, font_tag("ital"));
        const VariationAxis* slnt = find_axis(face, font_tag("slnt"));
        if (wanted.style == FaceStyle::Italic && ital && ital->max >= 1) {
            s.variations.push_back({font_tag("ital"), 1});
            slant_made = true;
        } else if (slnt && slnt->min < 0) {
            // Asks for -14 on the axis, or its limit if that comes sooner: an axis ending at -10
            // is set to -10.
            s.variations.push_back({font_tag("slnt"), std::max(slnt->min, -static_cast<float>(kSyntheticSkew))});
            slant_made = true;
        }
    }
    if (slanted_request && upright && !slant_made) s.skew = kSyntheticSkew;
    // Emboldening needs a bold request on a face of 500 or less with no weight axis. A 400 face
    // asked for 700 is emboldened, a 600 face is not.
    s.embolden = !wght && wanted.weight >= 600 && face.attributes.weight <= 500;
    return s;
}

}  // namespace

std::vector<FaceMatch> match_faces(const std::vector<MatchableFace>& faces, const QueryAttributes& wanted) {
    using Key = std::tuple<Rank, int, Rank>;
    std::vector<std::pair<Key, std::size_t>> ranked;
    ranked.reserve(faces.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const MatchableFace& f = faces[i];
        // Tuples compare from the left, so width outweighs style and style outweighs weight.
        ranked.push_back({{width_rank(width_range(f), wanted.width_ratio), style_rank(f, wanted.style),
                           weight_rank(weight_range(f), wanted.weight)},
                          i});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<FaceMatch> out;
    out.reserve(ranked.size());
    for (const auto& [key, i] : ranked) out.push_back({i, synthesis_for(faces[i], wanted)});
    return out;
}

}  // namespace text_engine
