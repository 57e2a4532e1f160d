/*
 * Checks four small helpers: recognising a format from its first bytes, checking picture
 * dimensions against limits, turning codec errors into messages for the user, and undoing
 * premultiplied alpha. Most tests walk a table of inputs and expected results. The local bytes and
 * ftyp functions make the file beginnings for the format table.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "pictures/codec_error.hpp"
#include "pictures/picture_limits.hpp"
#include "pictures/sniff.hpp"
#include "pictures/unpremultiply.hpp"

using platform::testing::FailsWith;

namespace {

using namespace pictures;

// Copies the text byte for byte and fills with zeros up to pad_to; longer text is never cut. Input
// containing zero bytes must come as a sized view, since a plain literal would end at the first
// zero.
std::vector<std::uint8_t> bytes(std::string_view text, std::size_t pad_to = 0) {
    std::vector<std::uint8_t> b(text.begin(), text.end());
    if (b.size() < pad_to) b.resize(pad_to, 0);
    return b;
}

// An ISO box "ftyp" of the given size field, major brand and compatible brands.
std::vector<std::uint8_t> ftyp(std::uint32_t size, std::string_view major, std::string_view compatible,
                               std::size_t pad_to = 0) {
    // The size is written big-endian and is not checked against what follows, so a case can
    // declare a box shorter or longer than its data. The four zeros are the minor version, which
    // puts the compatible brands at offset 16.
    std::string box;
    box += char(size >> 24), box += char(size >> 16), box += char(size >> 8), box += char(size);
    box += "ftyp";
    box += major;
    box += std::string(4, '\0');
    box += compatible;
    return bytes(box, pad_to);
}

TEST(Sniff, MagicBytesAndShortFiles) {
    using namespace std::string_view_literals;
    // Signatures are tried whole and one byte short. For "ftyp" the declared size bounds the
    // search: with 16 the box ends where the brands begin, so the "mif1" entries behind it do not
    // count. A declared 24 over only 20 bytes of data is still recognised. The 11-byte literal is
    // split after \x0b because the "f" of "ftyp" would otherwise be read as another hex digit.
    const struct {
        const char* label;
        std::vector<std::uint8_t> data;
        PictureFormat want;
    } cases[] = {
        {"PNG", bytes("\x89PNG\r\n\x1a\n"sv), PictureFormat::Png},
        {"PNG cut short", bytes("\x89PNG\r\n\x1a"sv), PictureFormat::None},
        {"JPEG needs three bytes", bytes("\xFF\xD8\xFF"sv), PictureFormat::Jpeg},
        {"two JPEG bytes", bytes("\xFF\xD8"sv), PictureFormat::None},
        {"TIFF little-endian", bytes("II\x2A\x00"sv), PictureFormat::Tiff},
        {"TIFF big-endian", bytes("MM\x00\x2A"sv), PictureFormat::Tiff},
        {"BigTIFF little-endian", bytes("II\x2B\x00"sv), PictureFormat::Tiff},
        {"BigTIFF big-endian", bytes("MM\x00\x2B"sv), PictureFormat::Tiff},
        {"WebP", bytes("RIFF\0\0\0\0WEBP"sv), PictureFormat::WebP},
        {"RIFF without WEBP", bytes("RIFF\0\0\0\0WAVE"sv), PictureFormat::None},
        {"GIF87a", bytes("GIF87a"), PictureFormat::Gif},
        {"GIF89a", bytes("GIF89a"), PictureFormat::Gif},
        {"BMP of 15 bytes", bytes("BM", 15), PictureFormat::Bmp},
        {"BMP of 14 bytes", bytes("BM", 14), PictureFormat::None},
        {"OpenEXR", bytes("\x76\x2F\x31\x01"sv), PictureFormat::OpenExr},
        {"RGBE and anything", bytes("#?RGBE"), PictureFormat::RadianceHdr},
        {"RADIANCE", bytes("#?RADIANCE"), PictureFormat::RadianceHdr},
        {"RADIANCE cut short", bytes("#?RADIANC"), PictureFormat::None},
        {"PSD and PSB", bytes("8BPS"), PictureFormat::Psd},
        {"HEIF major brand", ftyp(24, "heic", "mif1"), PictureFormat::Heif},
        {"AVIF with a HEIF compatible brand", ftyp(24, "avif", "mif1"), PictureFormat::Heif},
        {"AVIF alone", ftyp(24, "avif", "avif"), PictureFormat::None},
        {"box ends before the brands", ftyp(16, "avif", "mif1mif1mif1mif1", 40), PictureFormat::None},
        {"ftyp of 11 bytes",
         bytes(std::string_view("\0\0\0\x0b"
                                "ftypmif"sv)),
         PictureFormat::None},
        {"empty", {}, PictureFormat::None},
    };
    for (const auto& c : cases) EXPECT_EQ(sniff_picture_format(c.data), c.want) << c.label;
}

TEST(PictureLimits, SizeChecksInOrder) {
    // The rows follow the order of the checks: side, pixel count, memory. 40000 x 40000 is 1.6
    // billion pixels, which passes the first two; a bpp of 10 then fits and 16 does not. The huge
    // bpp makes a product beyond 64 bits, which must be refused and not wrap to a small number.
    const struct {
        std::uint64_t width, height, bpp;
        const char* want;  // nullptr: accepted
    } cases[] = {
        {300001, 1, 1, "the image is too large: one side is longer than allowed"},
        {1, 300001, 1, "the image is too large: one side is longer than allowed"},
        {50000, 50000, 1, "the image is too large: more pixels than allowed"},
        {40000, 40000, 16, "the image is too large: decoded pixels exceed the memory limit"},
        {40000, 40000, ~std::uint64_t(0) / 1000, "the image is too large: decoded pixels exceed the memory limit"},
        {40000, 40000, 10, nullptr},
    };
    for (const auto& c : cases) {
        const auto got = check_picture_size(c.width, c.height, c.bpp, default_picture_limits);
        if (c.want == nullptr) {
            EXPECT_TRUE(got) << c.width << "x" << c.height;
        } else {
            ASSERT_THAT(got, FailsWith(c.want)) << c.width << "x" << c.height;
        }
    }
}

TEST(CodecError, MapsEveryKind) {
    using K = CodecError::Kind;
    // The codec's own text "bad" reaches the user only for damage and failed writing. Limits and
    // Unsupported replace it with fixed wording.
    const struct {
        K kind;
        const char* want;
    } cases[] = {
        {K::Decoding, "the image is damaged: bad"},
        {K::Parameter, "the image is damaged: bad"},
        {K::Io, "the image is damaged: bad"},
        {K::Encoding, "the image could not be written: bad"},
        {K::Limits, "the image is too large: decoder limits"},
        {K::Unsupported, "this kind of image is not supported"},
    };
    for (const auto& c : cases) EXPECT_EQ(picture_error_from_codec({c.kind, "bad"}).display(), c.want);
    EXPECT_EQ(PictureError{PictureError::NoCodec{"HEIF"}}.display(), "this computer cannot read or write HEIF images");
}

TEST(Unpremultiply, EightAndSixteenBits) {
    // 64 at alpha 128 gives 64 * 255 / 128 = 127.5, rounded up to 128, and 200 at alpha 100 gives
    // 510, cut to 255. A pixel with alpha 0 keeps its colours, as there is nothing to divide by.
    std::vector<std::uint8_t> rgba8{64, 255, 0, 128, 10, 20, 30, 0, 10, 20, 30, 255, 200, 0, 0, 100};
    unpremultiply_u8(rgba8, 4);
    EXPECT_EQ(rgba8, (std::vector<std::uint8_t>{128, 255, 0, 128, 10, 20, 30, 0, 10, 20, 30, 255, 255, 0, 0, 100}));
    std::vector<std::uint16_t> rgba16{16384, 0, 65535, 32768, 5, 6, 7, 65535, 5, 6, 7, 0};
    // The argument 4 is the number of values per pixel: this buffer has three pixels and the one
    // above four, yet both pass 4.
    unpremultiply_u16(rgba16, 4);
    EXPECT_EQ(rgba16, (std::vector<std::uint16_t>{32768, 0, 65535, 32768, 5, 6, 7, 65535, 5, 6, 7, 0}));
}

}  // namespace
