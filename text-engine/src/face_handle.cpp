/*
 * Opens one face of a font file for HarfBuzz and, on demand, for FreeType. The open step finds the
 * face's table directory, builds the HarfBuzz objects at font unit scale, settles the variation
 * coordinates and hands out a const handle. After that only the FreeType members change, and only
 * while bitmap_mutex_ is held. A bitmap request makes the FreeType face if needed, picks a strike,
 * renders the glyph and rewrites it as four bytes per pixel with its placement in font units. Both
 * libraries read the font bytes in place, so data_ has to live as long as their objects.
 */
#include "face_handle.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <hb-ot.h>

#include <algorithm>
#include <cmath>

#include "colour_tables.hpp"

namespace text_engine {

namespace {

std::optional<std::uint32_t> face_offset(const FontBytes& bytes, std::uint32_t index) {
    for (const FaceLocation& location : face_locations(bytes)) {
        if (location.index == index) return location.offset;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<const FaceHandle> FaceHandle::open(std::shared_ptr<const FontData> data, std::uint32_t index,
                                                   const std::vector<FontVariation>& variations) {
    if (!data) return nullptr;
    const FontBytes bytes = data->view();
    const auto offset = face_offset(bytes, index);
    if (!offset) return nullptr;
    auto directory = read_face_directory(bytes, *offset);
    if (!directory) return nullptr;

    // The constructor is private, so std::make_shared cannot be used here. From this point an
    // early return releases whatever was created through the destructor.
    std::shared_ptr<FaceHandle> handle(new FaceHandle());
    handle->data_ = std::move(data);
    handle->index_ = index;
    handle->variations_ = variations;
    handle->directory_ = std::move(*directory);
    handle->colour_ = is_colour_face(bytes, handle->directory_);
    handle->blob_ = hb_blob_create(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned>(bytes.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    handle->face_ = hb_face_create(handle->blob_, index);
    // hb_face_create gives an empty face rather than null on failure, so a glyph count of 0 is the
    // sign that the face cannot be used.
    if (hb_face_get_glyph_count(handle->face_) == 0) return nullptr;
    handle->font_ = hb_font_create(handle->face_);
    // With the scale equal to the units per em, HarfBuzz reports advances and outlines in font
    // units: 500 units stay 500 in a face of 1000 per em.
    const int upem = static_cast<int>(hb_face_get_upem(handle->face_));
    hb_font_set_scale(handle->font_, upem, upem);

    const unsigned axes = hb_ot_var_get_axis_count(handle->face_);
    if (axes > 0 && !variations.empty()) {
        std::vector<hb_variation_t> settings;
        for (const FontVariation& v : variations) settings.push_back({v.tag, v.value});
        std::vector<int> coords(axes, 0);
        hb_ot_var_normalize_variations(handle->face_, settings.data(), static_cast<unsigned>(settings.size()),
                                       coords.data(), axes);
        // Normalised coordinates are 0 at an axis default and 16384 at 1.0. If all are 0 the
        // member stays empty, which varied_metrics takes to mean that no deltas apply.
        if (std::any_of(coords.begin(), coords.end(), [](int c) { return c != 0; })) {
            handle->coordinates_ = std::move(coords);
            hb_font_set_var_coords_normalized(handle->font_, handle->coordinates_.data(), axes);
        }
    }
    return handle;
}

FaceHandle::~FaceHandle() {
    // The face goes before its library, because FT_Done_FreeType also frees the faces still open
    // in it. The font bytes are released only after this body, with the members.
    if (ft_face_) FT_Done_Face(ft_face_);
    if (library_) FT_Done_FreeType(library_);
    hb_font_destroy(font_);
    hb_face_destroy(face_);
    hb_blob_destroy(blob_);
}

// Makes a single attempt and remembers its outcome, so a face FreeType rejects is not parsed again
// for each glyph. The caller must hold bitmap_mutex_.
bool FaceHandle::open_freetype() const {
    if (freetype_tried_) return ft_face_ != nullptr;
    freetype_tried_ = true;
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        return false;
    }
    const FontBytes bytes = data_->view();
    if (FT_New_Memory_Face(library_, bytes.data(), static_cast<FT_Long>(bytes.size()), static_cast<FT_Long>(index_),
                           &ft_face_) != 0) {
        ft_face_ = nullptr;
    }
    return ft_face_ != nullptr;
}

std::optional<GlyphBitmap> FaceHandle::bitmap(std::uint32_t glyph, float pixels_per_em) const {
    // The lock covers the whole call, as the selected size and the glyph slot belong to the shared
    // FreeType face and the next load overwrites them.
    const std::lock_guard lock(bitmap_mutex_);
    if (!open_freetype() || ft_face_->num_fixed_sizes <= 0) return std::nullopt;
    const auto ppem_of = [&](int i) { return static_cast<double>(ft_face_->available_sizes[i].y_ppem) / 64.0; };
    // Chooses the smallest strike that is at least the wanted size, or the largest if none is.
    // With strikes of 20, 40 and 96, a request for 32 takes 40 and a request for 128 takes 96.
    int chosen = -1, largest = 0;
    for (int i = 0; i < ft_face_->num_fixed_sizes; ++i) {
        const double ppem = ppem_of(i);
        if (ppem > ppem_of(largest)) largest = i;
        if (ppem >= pixels_per_em && (chosen < 0 || ppem < ppem_of(chosen))) chosen = i;
    }
    if (chosen < 0) chosen = largest;
    const double ppem = ppem_of(chosen);
    if (ppem <= 0 || FT_Select_Size(ft_face_, chosen) != 0 ||
        FT_Load_Glyph(ft_face_, glyph, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) {
        return std::nullopt;
    }
    const FT_GlyphSlot slot = ft_face_->glyph;
    const FT_Bitmap& source = slot->bitmap;
    if (source.width == 0 || source.rows == 0) return std::nullopt;
    GlyphBitmap out;
    out.width = source.width;
    out.height = source.rows;
    // Font units covered by one bitmap pixel: 1000 units per em at 40 pixels per em give 25, so a
    // left bearing of 2 pixels becomes 50 units.
    out.units_per_pixel = units_per_em() / ppem;
    out.left = slot->bitmap_left * out.units_per_pixel;
    out.top = slot->bitmap_top * out.units_per_pixel;
    out.pixels.resize(std::size_t{out.width} * out.height * 4);
    for (std::uint32_t y = 0; y < out.height; ++y) {
        // Rows may end in padding bytes, so the step between them is the pitch and not the width.
        const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        for (std::uint32_t x = 0; x < out.width; ++x) {
            std::uint8_t* px = &out.pixels[(std::size_t{y} * out.width + x) * 4];
            switch (source.pixel_mode) {
                case FT_PIXEL_MODE_BGRA:  // premultiplied already
                    // FreeType stores blue first; the swap makes the output red, green, blue,
                    // alpha.
                    px[0] = row[x * 4 + 2];
                    px[1] = row[x * 4 + 1];
                    px[2] = row[x * 4];
                    px[3] = row[x * 4 + 3];
                    break;
                case FT_PIXEL_MODE_MONO: {
                    // Eight pixels share a byte, leftmost in the highest bit: x = 10 reads byte 1
                    // shifted right by 5. The result is coverage without colour, hence the mask
                    // flag.
                    const std::uint8_t on = (row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
                    std::fill(px, px + 4, on);
                    out.mask = true;
                    break;
                }
                case FT_PIXEL_MODE_GRAY:
                    std::fill(px, px + 4, row[x]);
                    out.mask = true;
                    break;
                default: return std::nullopt;
            }
        }
    }
    return out;
}

}  // namespace text_engine
