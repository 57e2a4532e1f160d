#pragma once
// The opened face behind a FaceInstance: its font data, the shaper's face and font (scaled
// to font units, with the face's variation coordinates), its table directory and
// colour status read when it was opened, and a FreeType face made on first need for bitmap glyphs.
// Shaping and outline reads may run on any thread; bitmap loads are serialised.

#include <hb.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "font_files.hpp"
#include "sfnt_directory.hpp"
#include "text-engine/face_instance.hpp"
#include "text-engine/glyph_drawing.hpp"
#include "text-engine/style_span.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace text_engine {

class FaceHandle {
public:
    // The face at `index` of the font data, with normalised coordinates from `variations`
    // (axes the face lacks are ignored); nothing when the data holds no such face.
    static std::shared_ptr<const FaceHandle> open(std::shared_ptr<const FontData> data, std::uint32_t index,
                                                  const std::vector<FontVariation>& variations = {});
    ~FaceHandle();
    FaceHandle(const FaceHandle&) = delete;
    FaceHandle& operator=(const FaceHandle&) = delete;

    hb_font_t* hb() const { return font_; }
    const std::shared_ptr<const FontData>& data() const { return data_; }
    const FaceDirectory& directory() const { return directory_; }
    const std::vector<int>& coordinates() const { return coordinates_; }  // F2Dot14, one per axis; empty at defaults
    const std::vector<FontVariation>& variations() const { return variations_; }  // the settings it was opened with
    std::uint32_t glyph_count() const { return hb_face_get_glyph_count(face_); }
    float units_per_em() const { return static_cast<float>(hb_face_get_upem(face_)); }
    bool is_colour() const { return colour_; }

    // The glyph's bitmap from the strike nearest `pixels_per_em` (see glyph_bitmap).
    std::optional<GlyphBitmap> bitmap(std::uint32_t glyph, float pixels_per_em) const;

private:
    FaceHandle() = default;
    bool open_freetype() const;

    std::shared_ptr<const FontData> data_;
    std::uint32_t index_ = 0;  // inside the font data
    FaceDirectory directory_;
    std::vector<int> coordinates_;
    std::vector<FontVariation> variations_;
    bool colour_ = false;
    hb_blob_t* blob_ = nullptr;
    hb_face_t* face_ = nullptr;
    hb_font_t* font_ = nullptr;

    mutable std::mutex bitmap_mutex_;
    mutable bool freetype_tried_ = false;
    mutable FT_LibraryRec_* library_ = nullptr;
    mutable FT_FaceRec_* ft_face_ = nullptr;
};

}  // namespace text_engine
