/*
 * Turns one styled run into positioned glyphs with HarfBuzz. The run's style is first resolved
 * into a final size, a baseline offset, a feature list and a font instance; the text is then
 * shaped in a buffer reused by the thread, and the result is scaled to pixels. Clusters are mapped
 * back to byte offsets in the paragraph text, even when the shaped text was an upper-cased copy.
 * Optical kerning comes last, because it corrects the advances that shaping produced.
 */
#include "run_shaping.hpp"

#include <hb.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "face_handle.hpp"
#include "face_metrics.hpp"
#include "platform/utf8.hpp"

namespace text_engine {

namespace {

constexpr std::size_t kContextChars = 16;

struct BufferCloser {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

// Shaping buffers hold on to their storage; the thread keeps one that has shaped at most
// this many glyphs for its next call.
constexpr unsigned kMostKeptGlyphs = 1u << 14;

// Each thread owns its buffer, so threads can shape at the same time without a lock.
std::unique_ptr<hb_buffer_t, BufferCloser>& thread_buffer() {
    thread_local std::unique_ptr<hb_buffer_t, BufferCloser> buffer(hb_buffer_create());
    return buffer;
}

// The thread's shaping buffer, emptied and reset as if new.
hb_buffer_t* scratch_buffer() {
    // This wipes the glyphs of the previous call along with its direction, script and language.
    // Results must therefore be copied out before the next shaping on this thread, as shape_text
    // does.
    hb_buffer_clear_contents(thread_buffer().get());
    return thread_buffer().get();
}

// Line and paragraph separators, the soft hyphen and zero-width characters. A font may map them to
// a glyph with a width, which must not take up room in the line.
bool zero_advance_char(char32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0xAD || (c >= 0x200B && c <= 0x200D) || c == 0x2028 ||
           c == 0x2029 || c == 0xFEFF;
}

// Gives language tags one spelling, so "pt_BR" becomes "pt-br".
std::string lower_language(const std::string& language) {
    std::string out = language;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c == '_') c = '-';
    }
    return out;
}

// In Turkish and Azerbaijani a small i becomes a capital with a dot, U+0130. Only the start of the
// tag is compared, so "tr" and "tr-TR" both match.
bool dotted_capital_i(const std::optional<std::string>& language) {
    if (!language) return false;
    const std::string lower = lower_language(*language);
    return lower.rfind("tr", 0) == 0 || lower.rfind("az", 0) == 0;
}

// The upper-cased range and, for every byte of it, the offset (from the range start) of
// the character it came from.
std::pair<std::string, std::vector<std::size_t>> upper_cased(std::string_view range, bool dotted_i) {
    std::string mapped;
    std::vector<std::size_t> source;
    for (std::size_t at = 0; at < range.size();) {
        const platform::Utf8Char d = platform::decode_utf8(range, at);
        const std::u32string upper =
            dotted_i && d.value == U'i' ? std::u32string(1, U'\u0130') : full_uppercase(d.value);
        const std::size_t before = mapped.size();
        for (char32_t c : upper) append_utf8(mapped, c);
        // The shaper reports clusters as byte offsets, hence one entry per byte and not per
        // character. If "aß" becomes "ASS", the entries are 0, 1, 1, and both S lead back to the ß
        // at byte 1.
        source.insert(source.end(), mapped.size() - before, at);
        at += d.length;
    }
    return {std::move(mapped), std::move(source)};
}

// Steps back over whole characters: the inner loop passes the continuation bytes, so the result is
// a character boundary, or 0 when the text starts sooner.
std::size_t back_chars(std::string_view text, std::size_t at, std::size_t count) {
    while (count > 0 && at > 0) {
        --at;
        while (at > 0 && !is_char_boundary(text, at)) --at;
        --count;
    }
    return at;
}

std::size_t forward_chars(std::string_view text, std::size_t at, std::size_t count) {
    while (count > 0 && at < text.size()) {
        at += platform::decode_utf8(text, at).length;
        --count;
    }
    return std::min(at, text.size());
}

// An all-zero tag gives HB_SCRIPT_INVALID, which the shaper's guess later fills in. A tag with
// other characters than letters gives HB_SCRIPT_UNKNOWN, which counts as set, so nothing is
// guessed.
hb_script_t shaper_script(const ScriptTag& tag) {
    if (tag == ScriptTag{}) return HB_SCRIPT_INVALID;
    const bool letters =
        std::all_of(tag.begin(), tag.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    if (!letters) return HB_SCRIPT_UNKNOWN;
    return hb_script_from_iso15924_tag(HB_TAG(tag[0], tag[1], tag[2], tag[3]));
}

// Only NaN takes the fallback; an infinite value goes to the nearest bound.
float clamp_or(float v, float lo, float hi, float fallback) {
    if (std::isnan(v)) return fallback;
    return std::clamp(v, lo, hi);
}

// Mixes each tag and the exact bits of its value into the id, so the same settings in the same
// order give the same id again. The rotation makes the order count, and an empty list leaves the
// id as it is.
std::uint64_t derived_font_id(std::uint64_t id, const std::vector<FontVariation>& settings) {
    for (const FontVariation& v : settings) {
        id = std::rotl(id, 13) ^ (std::uint64_t{v.tag} | (std::uint64_t{std::bit_cast<std::uint32_t>(v.value)} << 32));
    }
    return id;
}

// The run's face with the span's variation settings on top of its own.
SharedInstance varied_instance(const SharedInstance& base, const std::vector<FontVariation>& settings) {
    std::vector<FontVariation> all = base->face->variations();
    all.insert(all.end(), settings.begin(), settings.end());
    auto handle = FaceHandle::open(base->face->data(), base->face_index, all);
    // A face that cannot be opened with these settings is used without them, under its old id, so
    // the text is still shaped.
    if (!handle) return base;
    return build_face_instance(std::move(handle), derived_font_id(base->font_id, settings), base->face_index,
                               base->family_name, base->embolden, base->oblique_angle, base->oblique);
}

// Moves neighbouring glyphs towards an even gap between their ink; k turns font units into
// horizontal pixels. Pairs within one cluster are skipped because their placement belongs
// together, and so are placeholders and glyphs without ink, such as spaces.
void apply_optical_kerning(std::vector<ShapedGlyph>& glyphs, const FaceInstance& face, float size, float k) {
    hb_font_t* font = face.face->hb();
    for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
        ShapedGlyph& g = glyphs[i];
        const ShapedGlyph& h = glyphs[i + 1];
        if (g.cluster == h.cluster || g.glyph_id == kPlaceholderGlyph || h.glyph_id == kPlaceholderGlyph) continue;
        hb_glyph_extents_t eg{}, eh{};
        if (!hb_font_get_glyph_extents(font, g.glyph_id, &eg) || !hb_font_get_glyph_extents(font, h.glyph_id, &eh)) {
            continue;
        }
        if (eg.width <= 0 || eh.width <= 0) continue;
        const float gap =
            (g.advance - static_cast<float>(eg.x_bearing + eg.width) * k) + static_cast<float>(eh.x_bearing) * k;
        // The target gap is 6% of the size, and half the difference is corrected, within limits.
        // At size 100 a gap of 10 gives (6 - 10) / 2 = -2, while a gap of 30 would give -12 and is
        // held at -8.
        g.advance += std::clamp((0.06f * size - gap) / 2.0f, -0.08f * size, 0.04f * size);
    }
}

}  // namespace

float shaping_size(float size) { return clamp_or(size, 0.1f, 10000.0f, 12.0f); }

std::vector<ShapedGlyph> shape_text(std::string_view text, std::size_t start, std::size_t end, const FaceInstance& face,
                                    const ShapingSettings& settings, std::uint8_t level) {
    std::vector<ShapedGlyph> out;
    if (start > end || end > text.size() || !is_char_boundary(text, start) || !is_char_boundary(text, end) ||
        !face.face) {
        return out;
    }
    hb_buffer_t* buffer = scratch_buffer();
    std::vector<std::size_t> byte_map;
    std::size_t cluster_base = 0;  // subtracted from the shaper's clusters before the map
    // Upper-casing can change the byte length, so the mapped copy is shaped alone, without its
    // surroundings, and its clusters need the byte map to get back to the text.
    if (settings.uppercase) {
        auto [mapped, source] = upper_cased(text.substr(start, end - start), dotted_capital_i(settings.language));
        byte_map = std::move(source);
        hb_buffer_add_utf8(buffer, mapped.data(), static_cast<int>(mapped.size()), 0, static_cast<int>(mapped.size()));
    } else {
        const std::size_t from = back_chars(text, start, kContextChars);
        const std::size_t to = forward_chars(text, end, kContextChars);
        cluster_base = start - from;
        // The shaper sees the neighbouring characters but makes glyphs only for the range. Joining
        // scripts such as Arabic need them to choose the right letter forms at the edges.
        hb_buffer_add_utf8(buffer, text.data() + from, static_cast<int>(to - from), static_cast<unsigned>(start - from),
                           static_cast<int>(end - start));
    }
    hb_buffer_set_direction(buffer, level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, shaper_script(settings.script));
    if (settings.language) {
        const std::string lang = lower_language(*settings.language);
        hb_buffer_set_language(buffer, hb_language_from_string(lang.c_str(), static_cast<int>(lang.size())));
    }
    // Fills in only what is still unset: the script when the tag was all zero, and the language
    // when the span names none. The direction from the level stays.
    hb_buffer_guess_segment_properties(buffer);
    thread_local std::vector<hb_feature_t> features;
    features.clear();
    for (const FeatureSetting& f : settings.features) features.push_back({f.tag, f.value, f.start, f.end});
    hb_shape(face.face->hb(), buffer, features.data(), static_cast<unsigned>(features.size()));

    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    out.reserve(count);
    const float k = settings.scale * settings.scale_x;
    for (unsigned i = 0; i < count; ++i) {
        // Clusters count from the start of the context. With start 40 and context from 24 the base
        // is 16, so cluster 18 becomes 2 and then byte 42 of the text. The min keeps the unsigned
        // subtraction from wrapping.
        std::size_t in_range = info[i].cluster - std::min<std::size_t>(info[i].cluster, cluster_base);
        if (settings.uppercase) in_range = in_range < byte_map.size() ? byte_map[in_range] : 0;
        ShapedGlyph g;
        g.cluster = start + in_range;
        g.glyph_id = info[i].codepoint;
        g.advance = static_cast<float>(pos[i].x_advance) * k;
        g.x_offset = static_cast<float>(pos[i].x_offset) * k;
        // HarfBuzz counts y upward and this code downward, hence the sign. The horizontal stretch
        // does not apply to y.
        g.y_offset = -(static_cast<float>(pos[i].y_offset) * settings.scale);
        g.unsafe_to_break = (hb_glyph_info_get_glyph_flags(&info[i]) & HB_GLYPH_FLAG_UNSAFE_TO_BREAK) != 0;
        // Looks at the paragraph text, not the glyph, so it works for upper-cased runs too.
        if (g.cluster < text.size() && zero_advance_char(platform::decode_utf8(text, g.cluster).value)) g.advance = 0;
        out.push_back(g);
    }
    // Must come after the loop, since info and pos point into the buffer that is destroyed here.
    if (count > kMostKeptGlyphs) thread_buffer().reset(hb_buffer_create());
    if (settings.tracking != 0) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            // A cluster may have several glyphs, so spacing is added once, after its last glyph.
            // The advance test keeps the characters zeroed above at zero.
            const bool last_of_cluster = i + 1 == out.size() || out[i + 1].cluster != out[i].cluster;
            if (last_of_cluster && out[i].advance > 0) out[i].advance += settings.tracking;
        }
    }
    return out;
}

ShapedRun shape_run(std::string_view text, const ItemRun& run, const StyleSpan& span,
                    const SmallCapsTable& small_caps) {
    ShapedRun out;
    const FaceInstance& primary = *run.face;
    float s = shaping_size(span.size);
    float y = -span.baseline_shift;
    if (span.position == 1) {
        // The offset is a fraction of the full size, so y is computed before s shrinks. With size
        // 20, offset 0.35 and scale 0.6, y is -7 and s becomes 12.
        y = -span.baseline_shift - primary.superscript_offset * s;
        s *= primary.superscript_scale;
    } else if (span.position > 1) {
        y = primary.subscript_offset * s - span.baseline_shift;
        s *= primary.subscript_scale;
    }
    const auto real = small_caps.find({primary.font_id, primary.face_index});
    // A face without an entry in the table counts as having no small capitals.
    const bool real_small_caps = real != small_caps.end() && real->second;
    // Imitated small capitals are capitals shrunk to about the x-height: 500 over 700 gives 0.71.
    // The limits keep the result readable when a face reports odd heights, and the max prevents a
    // division by zero.
    if (run.synthesize_small_caps) s *= std::clamp(primary.x_height / std::max(primary.cap_height, 1.0f), 0.6f, 0.85f);

    ShapingSettings& settings = out.settings;
    // The font's own kerning is turned off so that the pair is not corrected twice.
    if (span.optical_kerning) settings.features.push_back({font_tag("kern"), 0});
    if (!span.ligatures) {
        settings.features.push_back({font_tag("liga"), 0});
        settings.features.push_back({font_tag("clig"), 0});
    }
    if (real_small_caps && (span.caps == kCapsSmall || span.caps == kCapsAllSmall)) {
        settings.features.push_back({font_tag("smcp"), 1});
        if (span.caps == kCapsAllSmall) settings.features.push_back({font_tag("c2sc"), 1});
    }
    // The span's own features go last because the shaper lets the later of two entries with the
    // same tag win, so they can override the ones set above.
    for (const FontFeature& f : span.features) settings.features.push_back({f.tag, f.value});

    out.instance = span.variations.empty() ? run.face : varied_instance(run.face, span.variations);
    settings.script = run.script;
    settings.language = span.language;
    settings.scale = s / out.instance->units_per_em;
    settings.scale_x = clamp_or(span.scale_x, 0.1f, 10.0f, 1.0f);
    // Tracking is in thousandths of the span size, not of the reduced size s: size 20 with
    // tracking 50 gives 1 pixel, in a superscript as well.
    settings.tracking = span.size * (span.tracking / 1000.0f) * settings.scale_x;
    settings.uppercase = span.caps == kCapsAll || run.synthesize_small_caps;

    out.glyphs = shape_text(text, run.start, run.end, *out.instance, settings, run.level);
    if (span.optical_kerning) {
        apply_optical_kerning(out.glyphs, *out.instance, s, (s / out.instance->units_per_em) * settings.scale_x);
    }
    out.start = run.start;
    out.end = run.end;
    out.span_index = run.span;
    out.size = s;
    out.baseline_offset = y;
    out.scale_x = settings.scale_x;
    out.level = run.level;
    return out;
}

}  // namespace text_engine
