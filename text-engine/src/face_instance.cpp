/*
 * Turns an opened face into a FaceInstance whose metrics are settled once, and answers glyph
 * lookups on it. Building reads the raw table metrics, adds the variation deltas at the face's
 * coordinates and then chooses among the sets, so the fallbacks work on varied values. Line
 * metrics stay in font units, while superscript and subscript values become fractions of the em.
 * Glyph lookups go through the instance's face handle and give an empty result or 0 when it has
 * none.
 */
#include <hb-ot.h>

#include <algorithm>
#include <cmath>

#include "face_handle.hpp"
#include "face_metrics.hpp"

namespace text_engine {

namespace {

// The floor also covers a face without a units-per-em value, which is read as 0, so the divisions
// by it in choose_metrics stay finite.
constexpr float kSmallestUnitsPerEm = 16;

// Stores ascent and descent as magnitudes, since the sets differ in sign: a header descent of -200
// and a Windows descent of 200 both become 200. A negative gap becomes 0.
void set_line_metrics(FaceInstance& out, float ascent, float descent, float gap) {
    out.ascent = std::abs(ascent);
    out.descent = std::abs(descent);
    out.line_gap = std::max(gap, 0.0f);
}

bool not_both_zero(float a, float b) { return a != 0 || b != 0; }

// The face's metrics with the deltas of its metrics-variations table at its coordinates.
RawFaceMetrics varied_metrics(const FaceHandle& face) {
    RawFaceMetrics m = read_face_metrics(face.data()->view(), face.directory());
    if (face.coordinates().empty()) return m;
    hb_font_t* font = face.hb();
    const auto delta = [font](hb_ot_metrics_tag_t tag) { return hb_ot_metrics_get_variation(font, tag); };
    // The variations table has one set of horizontal line tags, so both records get the same
    // deltas and either one is up to date when choose_metrics picks it.
    for (auto* set : {&m.hhea, &m.typo}) {
        if (!*set) continue;
        (*set)->ascent += delta(HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER);
        (*set)->descent += delta(HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER);
        (*set)->line_gap += delta(HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP);
    }
    if (m.windows) {
        m.windows->first += delta(HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT);
        m.windows->second += delta(HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT);
    }
    if (m.x_height) *m.x_height += delta(HB_OT_METRICS_TAG_X_HEIGHT);
    if (m.cap_height) *m.cap_height += delta(HB_OT_METRICS_TAG_CAP_HEIGHT);
    // An absent pair stays absent, so that choose_metrics can still see it is missing and use its
    // default. The two tags must follow the order of the pair: size then offset for scripts,
    // position then thickness for lines.
    const auto vary = [&](std::optional<PairRecord>& pair, hb_ot_metrics_tag_t first, hb_ot_metrics_tag_t second) {
        if (!pair) return;
        pair->first += delta(first);
        pair->second += delta(second);
    };
    vary(m.subscript, HB_OT_METRICS_TAG_SUBSCRIPT_EM_Y_SIZE, HB_OT_METRICS_TAG_SUBSCRIPT_EM_Y_OFFSET);
    vary(m.superscript, HB_OT_METRICS_TAG_SUPERSCRIPT_EM_Y_SIZE, HB_OT_METRICS_TAG_SUPERSCRIPT_EM_Y_OFFSET);
    vary(m.underline, HB_OT_METRICS_TAG_UNDERLINE_OFFSET, HB_OT_METRICS_TAG_UNDERLINE_SIZE);
    vary(m.strikeout, HB_OT_METRICS_TAG_STRIKEOUT_OFFSET, HB_OT_METRICS_TAG_STRIKEOUT_SIZE);
    return m;
}

}  // namespace

void choose_metrics(const RawFaceMetrics& raw, FaceInstance& out) {
    const float u = std::max(raw.units_per_em, kSmallestUnitsPerEm);
    out.units_per_em = u;
    // When the face asks for its typographic set, that set is taken even if its values are 0; the
    // test for zeros applies only further down.
    if (raw.typo && raw.use_typo_metrics) {
        set_line_metrics(out, raw.typo->ascent, raw.typo->descent, raw.typo->line_gap);
    } else if (raw.hhea && not_both_zero(raw.hhea->ascent, raw.hhea->descent)) {
        set_line_metrics(out, raw.hhea->ascent, raw.hhea->descent, raw.hhea->line_gap);
    } else if (raw.typo && not_both_zero(raw.typo->ascent, raw.typo->descent)) {
        set_line_metrics(out, raw.typo->ascent, raw.typo->descent, raw.typo->line_gap);
    } else if (raw.windows) {
        set_line_metrics(out, raw.windows->first, raw.windows->second, 0);
    } else if (raw.hhea) {
        // Reached when the header's ascent and descent are both 0 and no other set applied. The
        // zeros are kept, so the 0.8 and 0.2 em defaults serve only faces with no set at all.
        set_line_metrics(out, raw.hhea->ascent, raw.hhea->descent, raw.hhea->line_gap);
    } else {
        set_line_metrics(out, 0.8f * u, 0.2f * u, 0);
    }
    // These fallbacks read the ascent just stored, so they must come after the line metrics: an
    // ascent of 800 gives a cap height of 720 and an x-height of 480.
    out.cap_height = raw.cap_height.value_or(0.9f * out.ascent);
    out.x_height = raw.x_height.value_or(0.6f * out.ascent);
    out.underline_position = raw.underline ? raw.underline->first : -0.1f * u;
    // The minimum applies to table values and defaults alike: at 16 units per em the default of
    // 0.8 is raised to 1.
    out.underline_thickness = std::max(raw.underline ? raw.underline->second : 0.05f * u, 1.0f);
    out.strikeout_position = raw.strikeout ? raw.strikeout->first : 0.3f * u;
    out.strikeout_thickness = std::max(raw.strikeout ? raw.strikeout->second : 0.05f * u, 1.0f);
    // A size of 0 or less counts as no record, since it would make the text vanish. A size of 650
    // at 1000 units per em gives a scale of 0.65.
    if (raw.superscript && raw.superscript->first > 0) {
        out.superscript_scale = raw.superscript->first / u;
        out.superscript_offset = raw.superscript->second / u;
    } else {
        out.superscript_scale = 0.65f;
        out.superscript_offset = 0.35f;
    }
    if (raw.subscript && raw.subscript->first > 0) {
        out.subscript_scale = raw.subscript->first / u;
        // The subscript offset is kept as a magnitude, whichever sign the font uses; the
        // superscript offset above keeps its sign.
        out.subscript_offset = std::abs(raw.subscript->second) / u;
    } else {
        out.subscript_scale = 0.65f;
        out.subscript_offset = 0.14f;
    }
}

std::shared_ptr<const FaceInstance> build_face_instance(std::shared_ptr<const FaceHandle> face, std::uint64_t font_id,
                                                        std::uint32_t face_index, std::string family_name,
                                                        std::uint8_t embolden, float oblique_angle,
                                                        std::uint32_t oblique) {
    auto instance = std::make_shared<FaceInstance>();
    // The metrics must be read before the next line moves the handle away. The face is
    // dereferenced here, so it must not be null.
    choose_metrics(varied_metrics(*face), *instance);
    instance->face = std::move(face);
    instance->family_name = std::move(family_name);
    instance->oblique = oblique;
    instance->oblique_angle = oblique_angle;
    instance->font_id = font_id;
    instance->face_index = face_index;
    instance->embolden = embolden;
    return instance;
}

std::optional<std::uint32_t> glyph_for_char(const FaceInstance& face, char32_t c) {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the missing-glyph shape, so a character mapped to it counts as not covered.
    if (!face.face || !hb_font_get_nominal_glyph(face.face->hb(), c, &glyph) || glyph == 0) return std::nullopt;
    return glyph;
}

bool has_glyph(const FaceInstance& face, char32_t c) { return glyph_for_char(face, c).has_value(); }

float glyph_advance(const FaceInstance& face, std::uint32_t glyph) {
    if (!face.face) return 0;
    // The result is in font units, because the HarfBuzz font is scaled to the units per em, and it
    // includes the face's variations.
    return static_cast<float>(hb_font_get_glyph_h_advance(face.face->hb(), glyph));
}

}  // namespace text_engine
