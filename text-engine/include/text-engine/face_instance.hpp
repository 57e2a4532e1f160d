#pragma once
// One usable font face: the opened face with its variation coordinates, who it is, how it
// must be synthesised, and its metrics gathered once. Immutable and shared: every holder
// keeps a reference (std::shared_ptr), the last one releases the face.
//
// All lengths are font units (users scale them by size / units_per_em); only the
// superscript and subscript values are fractions of the em.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace text_engine {

// The opened face as the font reader gives it (font data, shaper face, variation
// coordinates). Opaque; reached through the functions below.
class FaceHandle;

struct FaceInstance {
    std::shared_ptr<const FaceHandle> face;
    std::string family_name;  // empty when the family is not known
    std::uint32_t oblique = 0;  // 1: drawn with a synthetic slant of oblique_angle
    float oblique_angle = 0;  // degrees
    std::uint64_t font_id = 0;  // identity of the font data (and variation settings)
    std::uint32_t face_index = 0;
    float units_per_em = 16;  // at least 16
    float ascent = 0;  // above the baseline, positive
    float descent = 0;  // below the baseline, positive
    float line_gap = 0;
    float cap_height = 0;
    float x_height = 0;
    float underline_position = 0;  // negative below the baseline
    float underline_thickness = 1;
    float strikeout_position = 0;  // above the baseline
    float strikeout_thickness = 1;
    float superscript_scale = 0.65f;
    float superscript_offset = 0.35f;
    float subscript_scale = 0.65f;
    float subscript_offset = 0.14f;
    std::uint8_t embolden = 0;  // 1: drawn with synthetic emboldening
};

// The glyph the face's character map gives `c`; nothing for an unmapped character or glyph 0.
std::optional<std::uint32_t> glyph_for_char(const FaceInstance& face, char32_t c);
bool has_glyph(const FaceInstance& face, char32_t c);

// A glyph's horizontal advance in font units, with the face's variation applied.
float glyph_advance(const FaceInstance& face, std::uint32_t glyph);

}  // namespace text_engine
