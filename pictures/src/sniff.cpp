/*
 * Tells a picture's format from its first bytes by trying one signature after another; the first
 * match wins, and no match gives None. Nothing beyond the signature is examined, so a match does
 * not promise that the picture decodes. HEIF alone needs a short search, through the brands listed
 * in its first box.
 */
#include "pictures/sniff.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace pictures {

namespace {

using Bytes = std::span<const std::uint8_t>;

bool starts(Bytes b, std::size_t at, std::string_view magic) {
    // The size test comes first, so short input is simply no match. Characters are compared as
    // unsigned, since 0x89 would be negative in a signed char.
    return b.size() >= at + magic.size() && std::equal(magic.begin(), magic.end(), b.begin() + std::ptrdiff_t(at),
                                                       [](char m, std::uint8_t c) { return std::uint8_t(m) == c; });
}

bool heif_brand(Bytes b, std::size_t at) {
    static constexpr std::array<std::string_view, 8> kBrands{"mif1", "msf1", "heic", "hevc",
                                                             "heim", "heis", "heix", "hevx"};
    return std::any_of(kBrands.begin(), kBrands.end(), [&](std::string_view brand) { return starts(b, at, brand); });
}

bool is_heif(Bytes b) {
    if (b.size() < 12 || !starts(b, 4, "ftyp")) return false;
    if (heif_brand(b, 8)) return true;
    // The box's big-endian size bounds the brand list, which starts at 16, after the major brand
    // and a four-byte version. A size of 24 gives brands at 16 and 20; a size below 20 gives none.
    std::size_t end = std::size_t(b[0]) << 24 | std::size_t(b[1]) << 16 | std::size_t(b[2]) << 8 | b[3];
    end = std::min(end, b.size());
    if (end < 13) end = 12;
    end = std::min(end, b.size());
    for (std::size_t at = 16; at + 4 <= end; at += 4) {
        if (heif_brand(b, at)) return true;
    }
    return false;
}

}  // namespace

PictureFormat sniff_picture_format(std::span<const std::uint8_t> b) {
    using namespace std::string_view_literals;
    if (starts(b, 0, "\x89PNG\r\n\x1a\n"sv)) return PictureFormat::Png;
    if (starts(b, 0, "\xFF\xD8\xFF"sv)) return PictureFormat::Jpeg;
    // The `sv` suffix keeps zero bytes in the signature; as a plain C string, "MM\x00\x2A" would
    // shrink to "MM".
    if (starts(b, 0, "II\x2A\x00"sv) || starts(b, 0, "MM\x00\x2A"sv) || starts(b, 0, "II\x2B\x00"sv) ||
        starts(b, 0, "MM\x00\x2B"sv)) {
        return PictureFormat::Tiff;
    }
    // RIFF also holds other formats, such as WAV, so the type after the four size bytes decides.
    if (b.size() >= 12 && starts(b, 0, "RIFF") && starts(b, 8, "WEBP")) return PictureFormat::WebP;
    if (starts(b, 0, "GIF87a") || starts(b, 0, "GIF89a")) return PictureFormat::Gif;
    if (b.size() >= 15 && starts(b, 0, "BM")) return PictureFormat::Bmp;
    if (starts(b, 0, "\x76\x2F\x31\x01"sv)) return PictureFormat::OpenExr;
    if (starts(b, 0, "#?RADIANCE") || starts(b, 0, "#?RGBE")) return PictureFormat::RadianceHdr;
    if (starts(b, 0, "8BPS")) return PictureFormat::Psd;
    if (b.size() >= 8 && is_heif(b)) return PictureFormat::Heif;
    return PictureFormat::None;
}

}  // namespace pictures
