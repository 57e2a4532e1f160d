/*
 * Reads matching attributes, variation axes and raw metrics straight from a face's big-endian
 * tables at fixed offsets. Each reader looks its tables up in the face directory and checks that a
 * field is present before using it, leaving defaults or absent values otherwise. Nothing is chosen
 * between competing metrics sets here; they are all passed on for choose_metrics to decide.
 */
#include "face_tables.hpp"

#include <algorithm>
#include <array>

#include "text-engine/style_span.hpp"

namespace text_engine {

namespace {

constexpr std::size_t kOs2TypoEnd = 78;  // through usWinDescent
constexpr std::size_t kOs2CapHeightEnd = 90;  // through sCapHeight (version 2 and later)

// The low 16 bits are the fraction, so 98304 gives 1.5.
float fixed_16_16(std::int32_t v) { return static_cast<float>(v) / 65536.0f; }

float width_ratio_of_class(std::uint16_t width_class) {
    static constexpr std::array<float, 9> kRatios = {0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.125f, 1.25f, 1.5f, 2.0f};
    // Classes run from 1 to 9, and class 3 gives 0.75. Others count as normal width, which also
    // keeps the index inside the array.
    if (width_class < 1 || width_class > 9) return 1.0f;
    return kRatios[width_class - 1];
}

// Gives both values or nothing, so a table cut off between them never yields half a pair.
std::optional<PairRecord> pair_at(const FontBytes& table, std::size_t first, std::size_t second) {
    const auto a = table.i16(first);
    const auto b = table.i16(second);
    if (!a || !b) return std::nullopt;
    return PairRecord{static_cast<float>(*a), static_cast<float>(*b)};
}

}  // namespace

FaceAttributes read_face_attributes(const FontBytes& file, const FaceDirectory& directory) {
    FaceAttributes attributes;
    const auto head = directory.table(file, font_tag("head"));
    // Holds the older style flags, bit 0 for bold and bit 1 for italic, used below where the OS/2
    // fields are missing.
    const std::uint16_t mac_style = head ? head->u16(44).value_or(0) : 0;
    const auto os2 = directory.table(file, font_tag("OS/2"));
    const auto weight_class = os2 ? os2->u16(4) : std::nullopt;
    // A weight class of 0 is treated like a missing one, and values above 1000 are capped.
    if (weight_class && *weight_class > 0) {
        attributes.weight = static_cast<float>(std::min<std::uint16_t>(*weight_class, 1000));
    } else {
        attributes.weight = (mac_style & 1) ? 700.0f : 400.0f;
    }
    if (const auto width_class = os2 ? os2->u16(6) : std::nullopt)
        attributes.width_ratio = width_ratio_of_class(*width_class);

    const auto selection = os2 ? os2->u16(62) : std::nullopt;
    // The oblique bit is tested before the italic bit, so a face with both set is Oblique.
    if (selection && (*selection & 0x0200)) {
        attributes.style = FaceStyle::Oblique;
        const auto post = directory.table(file, font_tag("post"));
        if (const auto angle = post ? post->i32(4) : std::nullopt; angle && *angle != 0) {
            // The table counts degrees counter-clockwise, so a forward lean is negative there: -12
            // is stored as 12. An angle of 0 leaves the field absent.
            attributes.oblique_angle = -fixed_16_16(*angle);
        }
    } else if ((selection && (*selection & 1)) || (!selection && (mac_style & 2))) {
        attributes.style = FaceStyle::Italic;
    }
    return attributes;
}

std::vector<VariationAxis> read_variation_axes(const FontBytes& file, const FaceDirectory& directory) {
    std::vector<VariationAxis> axes;
    const auto fvar = directory.table(file, font_tag("fvar"));
    if (!fvar) return axes;
    const auto axes_at = fvar->u16(4);
    const auto count = fvar->u16(8);
    const auto size = fvar->u16(10);
    // The stride between axis records comes from the table. It may exceed the 20 bytes read here,
    // but a smaller one would make records overlap, so no axes are returned.
    if (!axes_at || !count || !size || *size < 20) return axes;
    for (std::size_t i = 0; i < *count; ++i) {
        const std::size_t at = *axes_at + std::size_t{*size} * i;
        // This check is what allows the unchecked dereferences below. In a table that ends early,
        // the axes already read are kept.
        if (!fvar->has(at, 20)) break;
        axes.push_back({*fvar->u32(at), fixed_16_16(*fvar->i32(at + 4)), fixed_16_16(*fvar->i32(at + 8)),
                        fixed_16_16(*fvar->i32(at + 12))});
    }
    return axes;
}

RawFaceMetrics read_face_metrics(const FontBytes& file, const FaceDirectory& directory) {
    RawFaceMetrics m;
    if (const auto head = directory.table(file, font_tag("head"))) m.units_per_em = head->u16(18).value_or(0);
    if (const auto hhea = directory.table(file, font_tag("hhea")); hhea && hhea->has(4, 6)) {
        m.hhea = LineMetricsRecord{static_cast<float>(*hhea->i16(4)), static_cast<float>(*hhea->i16(6)),
                                   static_cast<float>(*hhea->i16(8))};
    }
    if (const auto os2 = directory.table(file, font_tag("OS/2"))) {
        // Vertical size and vertical offset; the horizontal offset lies between them, which is why
        // the positions are 4 apart.
        m.subscript = pair_at(*os2, 12, 16);
        m.superscript = pair_at(*os2, 20, 24);
        // The table stores thickness before position, so the offsets are given in reverse to put
        // the position first.
        m.strikeout = pair_at(*os2, 28, 26);
        if (os2->has(0, kOs2TypoEnd)) {
            m.typo = LineMetricsRecord{static_cast<float>(*os2->i16(68)), static_cast<float>(*os2->i16(70)),
                                       static_cast<float>(*os2->i16(72))};
            // The Windows values are unsigned, so this descent is positive, unlike the signed
            // typographic one.
            m.windows = PairRecord{static_cast<float>(*os2->u16(74)), static_cast<float>(*os2->u16(76))};
            m.use_typo_metrics = (*os2->u16(62) & 0x0080) != 0;
        }
        // Tables before version 2 do not define these two heights, so the version is checked as
        // well as the length.
        if (os2->u16(0).value_or(0) >= 2 && os2->has(0, kOs2CapHeightEnd)) {
            m.x_height = static_cast<float>(*os2->i16(86));
            m.cap_height = static_cast<float>(*os2->i16(88));
        }
    }
    if (const auto post = directory.table(file, font_tag("post"))) m.underline = pair_at(*post, 8, 10);
    return m;
}

}  // namespace text_engine
