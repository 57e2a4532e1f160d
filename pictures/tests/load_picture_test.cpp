/*
 * Feeds small image files to load_picture and checks the pixels, shape, metadata or exact error
 * text that come back. Most files are built in memory by helpers from pictures::testing, some with
 * extra chunks or patched header fields; the HEIF pixels come from a fixture on disk. The bytes go
 * through load(), which sniffs the format first, and the result is read through expect_shape() and
 * samples(). Colour tests compare a loaded CMYK or Lab file with what picture_to_rgb makes of the
 * same values. Memory tests work out the bytes a decoder needs and set max_bytes at or just below
 * that sum. The tests depend on no order, though one may raise OpenEXR's process-wide thread
 * count.
 */
#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include <ImfThreading.h>
#include <lcms2.h>
#include <tiffio.h>
#include <turbojpeg.h>

#include "picture_files.hpp"
#include "expected_matchers.hpp"
#include "icc_profiles.hpp"
#include "pictures/load_picture.hpp"
#include "pictures/orientation.hpp"
#include "pictures/picture_to_rgb.hpp"
#include "pictures/sniff.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

using namespace pictures;
using pictures::testing::Bytes;

// Takes the format from the bytes themselves, so a test that loads a file also relies on the
// sniffer recognising it. A test that needs a particular format value calls load_picture directly.
tl::expected<LoadedPicture, PictureError> load(const Bytes& file,
                                               const PictureLimits& limits = default_picture_limits) {
    return load_picture(file, sniff_picture_format(file), limits);
}

// Asking for the wrong T makes std::get throw, so each use also checks the sample depth. The
// reference points into p, which must outlive it.
template <class T>
const std::vector<T>& samples(const LoadedPicture& p) {
    return std::get<std::vector<T>>(p.picture.samples.samples);
}

// Uses EXPECT rather than ASSERT, so one run reports each property that differs and the caller
// goes on to its pixel checks.
void expect_shape(const LoadedPicture& p, std::uint32_t w, std::uint32_t h, bool alpha, ColorSpaceKind model,
                  PictureFormat format) {
    EXPECT_EQ(p.picture.width, w);
    EXPECT_EQ(p.picture.height, h);
    EXPECT_EQ(p.picture.alpha, alpha);
    EXPECT_EQ(p.picture.model, model);
    EXPECT_EQ(p.format, format);
}

TEST(LoadPicture, Png) {
    // The samples are passed as 16-bit numbers even for an 8-bit file; all are 255 or less, so
    // narrowing them for the comparison loses nothing. The third pixel has alpha 0 but blue 255,
    // which shows that colour under full transparency is kept.
    const std::vector<std::uint16_t> rgba{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40};
    const auto eight = load(pictures::testing::png(2, 2, 4, false, rgba));
    ASSERT_THAT(eight, Succeeded());
    expect_shape(*eight, 2, 2, true, ColorSpaceKind::Rgb, PictureFormat::Png);
    EXPECT_EQ(samples<std::uint8_t>(*eight), std::vector<std::uint8_t>(rgba.begin(), rgba.end()));

    // The middle value shows up a swapped byte order: 1000 is 0x03E8 and would read as 59395,
    // while 0 and 65535 look the same either way round.
    const std::vector<std::uint16_t> grey{0, 1000, 65535};
    const auto wide = load(pictures::testing::png(3, 1, 1, true, grey));
    ASSERT_THAT(wide, Succeeded());
    expect_shape(*wide, 3, 1, false, ColorSpaceKind::Gray, PictureFormat::Png);
    EXPECT_EQ(samples<std::uint16_t>(*wide), grey);
}

TEST(LoadPicture, PngProfileAboveTheLimitIsDropped) {
    Bytes icc = pictures::testing::icc_bytes(cmsCreate_sRGBProfile());
    const Bytes file = pictures::testing::png(1, 1, 3, false, {1, 2, 3}, icc);
    PictureLimits limits = default_picture_limits;
    // The limit is inclusive: a profile of exactly max_profile_bytes is kept. One byte less drops
    // the profile, yet the picture itself still loads.
    limits.max_profile_bytes = icc.size();
    const auto kept = load(file, limits);
    ASSERT_THAT(kept, Succeeded());
    EXPECT_EQ(kept->meta.icc, icc);
    limits.max_profile_bytes = icc.size() - 1;
    const auto dropped = load(file, limits);
    ASSERT_TRUE(dropped);
    EXPECT_FALSE(dropped->meta.icc);
}

// Metadata larger than libpng reads by default, still inside the blob limit, is kept.
TEST(LoadPicture, PngKeepsLargeMetadataUpToTheLimit) {
    Bytes icc = pictures::testing::icc_bytes(cmsCreate_sRGBProfile());
    icc.resize(9 << 20, 0);  // padded past 8 MB; the header states the new length
    // An ICC profile starts with its own length as a big-endian 32-bit number. Here 9 << 20 is
    // 0x00900000, so the bytes become 00 90 00 00; without this the header would contradict the
    // padded size.
    for (int i = 0; i < 4; ++i) icc[std::size_t(i)] = std::uint8_t(icc.size() >> (24 - 8 * i));
    // The orientation entry stays at the front and only zeros follow it, so the block remains
    // readable Exif while growing to 9 MB. The whole block, padding included, must come back.
    const Bytes exif = [] {
        Bytes b = pictures::testing::exif_orientation(1);
        b.resize(9 << 20, 0);
        return b;
    }();
    const auto loaded = load(pictures::testing::png(1, 1, 3, false, {1, 2, 3}, icc, exif));
    ASSERT_THAT(loaded, Succeeded());
    EXPECT_EQ(loaded->meta.icc, icc);
    EXPECT_EQ(loaded->meta.exif, exif);
}

// A PNG with one more chunk right after its header.
Bytes png_with_chunk(Bytes file, const char (&name)[5], const Bytes& data) {
    // Builds length, type, data and CRC in the order PNG lays them out. The parameter type const
    // char (&)[5] admits only names of four letters plus the closing zero.
    Bytes chunk;
    // The length is big-endian and counts the data alone, without the type or the CRC.
    for (int i = 0; i < 4; ++i) chunk.push_back(std::uint8_t(data.size() >> (24 - 8 * i)));
    chunk.insert(chunk.end(), name, name + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length, hence the skip of four bytes.
    const uLong crc = crc32(0, chunk.data() + 4, uInt(chunk.size() - 4));
    for (int i = 0; i < 4; ++i) chunk.push_back(std::uint8_t(crc >> (24 - 8 * i)));
    // Offset 33 is the end of the header chunk: 8 signature bytes, then 4 for length, 4 for type,
    // 13 of IHDR data and 4 of CRC. Adding several chunks in turn leaves the last one added first
    // in the file.
    file.insert(file.begin() + 33, chunk.begin(), chunk.end());
    return file;
}

Bytes itxt(const std::string& keyword, const Bytes& text, bool compressed) {
    Bytes data(keyword.begin(), keyword.end());
    // After the keyword come its closing zero, the compression flag, the compression method 0, and
    // the two zeros that end an empty language tag and an empty translated keyword.
    data.insert(data.end(), {0, std::uint8_t(compressed), 0, 0, 0});
    if (!compressed) {
        data.insert(data.end(), text.begin(), text.end());
        return data;
    }
    // compressBound gives an upper bound for the buffer; compress then overwrites size with the
    // length really used, and only that many bytes are appended.
    uLongf size = compressBound(uLong(text.size()));
    Bytes packed(size);
    compress(packed.data(), &size, text.data(), uLong(text.size()));
    data.insert(data.end(), packed.begin(), packed.begin() + std::ptrdiff_t(size));
    return data;
}

// The XMP packet is found among other text chunks, plain or compressed; compressed text
// past the blob limit is never kept.
TEST(LoadPicture, PngTextChunks) {
    const Bytes xmp{'<', 'x', '/', '>'};
    // A mebibyte of spaces deflates to a tiny chunk, so the size of the chunk in the file says
    // little about the size of its text.
    const Bytes bomb(1 << 20, ' ');
    const Bytes base = pictures::testing::png(1, 1, 3, false, {1, 2, 3});
    PictureLimits limits = default_picture_limits;
    limits.max_profile_bytes = 1000;
    for (const bool compressed : {false, true}) {
        // Each later chunk is inserted in front of the earlier ones, so the XMP packet ends up
        // behind both comments. The loader has to get past the oversized texts and still find it.
        Bytes file = png_with_chunk(base, "iTXt", itxt("XML:com.adobe.xmp", xmp, compressed));
        file = png_with_chunk(file, "iTXt", itxt("Comment", bomb, true));
        file = png_with_chunk(file, "zTXt", itxt("Comment", bomb, true));
        const auto loaded = load(file, limits);
        ASSERT_THAT(loaded, Succeeded());
        EXPECT_EQ(loaded->meta.xmp, xmp) << compressed;
    }
    // Here the XMP packet itself unpacks to far more than the 1000 bytes allowed. It is left out,
    // and the load still succeeds.
    const auto big = load(png_with_chunk(base, "iTXt", itxt("XML:com.adobe.xmp", bomb, true)), limits);
    ASSERT_THAT(big, Succeeded());
    EXPECT_FALSE(big->meta.xmp);
}

TEST(LoadPicture, OversizedHeadersAreRefusedBeforeDecoding) {
    // Each case trips a different check: 100000 × 100000 is ten thousand million pixels, 300001 ×
    // 1 has few pixels but too long a side, and 100 × 100 needs at least 10000 bytes where 1000
    // are allowed.
    const auto huge = load(pictures::testing::png_claiming(100000, 100000));
    ASSERT_THAT(huge, FailsWith("the image is too large: more pixels than allowed"));
    const auto wide = load(pictures::testing::png_claiming(300001, 1));
    ASSERT_THAT(wide, FailsWith("the image is too large: decoder limits"));
    PictureLimits small = default_picture_limits;
    small.max_bytes = 1000;
    const auto over_memory = load(pictures::testing::png_claiming(100, 100), small);
    ASSERT_THAT(over_memory, FailsWith("the image is too large: decoded pixels exceed the memory limit"));
}

TEST(LoadPicture, DamagedAndUnwiredKinds) {
    const Bytes whole = pictures::testing::png(4, 4, 3, false, std::vector<std::uint16_t>(48, 9));
    // The closing IEND chunk of a PNG takes 12 bytes, so removing 20 also cuts into the chunk
    // before it. Only the start of the message is compared, because the rest is the detail of the
    // damage.
    const Bytes cut(whole.begin(), whole.end() - 20);
    const auto damaged = load(cut);
    EXPECT_THAT(damaged, FailsWith(StartsWith("the image is damaged: ")));

    // The signature is enough for the sniffer to choose a reader, which then runs out of bytes, so
    // the result is Damaged and not Unsupported.
    const Bytes psd{'8', 'B', 'P', 'S', 0, 1};
    EXPECT_THAT(load(psd), FailsWith("the image is damaged: the file ends early"));
    // The same bytes passed with PictureFormat::None give Unsupported: the format argument
    // decides, and load_picture does not sniff again.
    EXPECT_EQ(load_picture(psd, PictureFormat::None, default_picture_limits).error(),
              PictureError{PictureError::Unsupported{}});
}

TEST(LoadPicture, JpegTurnedByItsExif) {
    std::vector<std::uint8_t> rgb(4 * 3 * 3, 0);
    rgb[0] = 255;  // the top-left stored pixel is red
    // Orientation 6 asks for a quarter turn clockwise. The stored 4 × 3 picture becomes 3 × 4, and
    // its top-left pixel moves to the top-right corner, pixel 2 of the first row, so its red is at
    // sample 2 * 3.
    const auto turned = load(pictures::testing::jpeg(4, 3, 3, rgb, pictures::testing::exif_orientation(6)));
    ASSERT_THAT(turned, Succeeded());
    expect_shape(*turned, 3, 4, false, ColorSpaceKind::Rgb, PictureFormat::Jpeg);
    const auto& s = samples<std::uint8_t>(*turned);
    // JPEG coding is lossy and a single red pixel spreads into its neighbours, so loose bounds are
    // used instead of exact values.
    EXPECT_GT(s[2 * 3], 200);  // now at the top right
    EXPECT_LT(s[0], 60);
    // The returned Exif must state orientation 1 once the pixels are turned, or whoever reads it
    // later would turn them a second time.
    EXPECT_EQ(exif_orientation(*turned->meta.exif), 1u);

    const auto grey = load(pictures::testing::jpeg(2, 2, 1, {0, 80, 160, 240}));
    ASSERT_TRUE(grey);
    expect_shape(*grey, 2, 2, false, ColorSpaceKind::Gray, PictureFormat::Jpeg);
}

TEST(LoadPicture, TurningCountsItsSecondBuffer) {
    const std::vector<std::uint8_t> rgb(8 * 8 * 3, 100);
    PictureLimits limits = default_picture_limits;
    // That is 256 bytes. The RGB picture takes 8 * 8 * 3 = 192 and fits; a turned copy beside it
    // brings the sum to 384. Orientation 1 needs no copy and loads, orientation 8 needs one and is
    // refused.
    limits.max_bytes = 8 * 8 * 4;  // room for the picture, not for a turned copy beside it
    EXPECT_TRUE(load(pictures::testing::jpeg(8, 8, 3, rgb, pictures::testing::exif_orientation(1)), limits));
    const auto turned = load(pictures::testing::jpeg(8, 8, 3, rgb, pictures::testing::exif_orientation(8)), limits);
    ASSERT_THAT(turned, FailsWith("the image is too large: decoded pixels exceed the memory limit"));
}

// stb_image decodes into a picture of its own before it is copied over: both count.
TEST(LoadPicture, LibraryCopiesCountInTheMemoryLimit) {
    // picture_bytes is the size of the finished picture alone, 48 in both cases: 4 × 4 pixels of
    // three bytes for the BMP, and four pixels of three floats for the HDR file.
    struct Case {
        const char* name;
        Bytes file;
        std::uint64_t picture_bytes;
    };
    const Case cases[] = {
        {"bmp", pictures::testing::bmp24(4, 4, std::vector<std::uint8_t>(4 * 4 * 3, 9)), 4 * 4 * 3},
        {"hdr", pictures::testing::hdr(4, 1, std::vector<std::uint8_t>(4 * 4, 128)), 4 * 12},
    };
    for (const Case& c : cases) {
        PictureLimits limits = default_picture_limits;
        // With 48 bytes per picture, the library's copy and ours need 96 together. A limit of 95
        // is refused and 96 is accepted, so the limit is inclusive and nothing else is counted.
        limits.max_bytes = 2 * c.picture_bytes - 1;
        const auto refused = load(c.file, limits);
        ASSERT_THAT(refused, FailsWith("the image is too large: decoded pixels exceed the memory limit")) << c.name;
        limits.max_bytes = 2 * c.picture_bytes;
        EXPECT_TRUE(load(c.file, limits)) << c.name;
    }
}

TEST(LoadPicture, WebpAndGif) {
    const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255};
    const auto webp = load(pictures::testing::webp(2, 1, rgba));
    ASSERT_THAT(webp, Succeeded());
    EXPECT_EQ(webp->format, PictureFormat::WebP);
    EXPECT_EQ(webp->picture.width, 2u);
    // Both pixels are opaque, so the result may come with or without an alpha channel. The stride
    // follows the flag, and the blue of the second pixel is at sample 6 or 5.
    const std::size_t channels = webp->picture.alpha ? 4 : 3;
    EXPECT_EQ(samples<std::uint8_t>(*webp)[0], 255);
    EXPECT_EQ(samples<std::uint8_t>(*webp)[channels + 2], 255);

    const auto gif = load(pictures::testing::gif(3, 1, {0, 1, 2}, 1));
    ASSERT_THAT(gif, Succeeded());
    expect_shape(*gif, 3, 1, true, ColorSpaceKind::Rgb, PictureFormat::Gif);
    // The middle pixel is the transparent one and comes back as four zeros, without the colour its
    // palette entry holds.
    EXPECT_EQ(samples<std::uint8_t>(*gif), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255}));
}

// The one frame of a still WebP, as a one-frame animation of the same size.
Bytes animated_webp(const Bytes& still, std::uint32_t w, std::uint32_t h) {
    Bytes body{'W', 'E', 'B', 'P'};
    // RIFF numbers are little-endian, and the container uses fields of 1, 2, 3 and 4 bytes, so the
    // width is an argument.
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) body.push_back(std::uint8_t(v >> (8 * i)));
    };
    const auto chunk = [&](const char* name, std::uint32_t size) {
        body.insert(body.end(), name, name + 4);
        put(size, 4);
    };
    // The VP8X payload is 10 bytes: four for flags and reserved bits, then width and height in
    // three bytes each, both stored less one. A width of 2 is written as 1.
    chunk("VP8X", 10), put(0x02, 4), put(w - 1, 3), put(h - 1, 3);  // the animation flag
    // Four bytes of background colour and two for the loop count, where 0 means repeat for ever.
    chunk("ANIM", 6), put(0, 4), put(0, 2);
    // Skips RIFF, the size and WEBP, 12 bytes in all. What remains is the still picture's own
    // chunks, which an animation frame holds unchanged.
    const Bytes frame(still.begin() + 12, still.end());
    // The 16 bytes before the frame data are x, y, width less one, height less one and duration at
    // three bytes each, plus one byte of flags. The chunk size has to include them.
    chunk("ANMF", std::uint32_t(16 + frame.size())), put(0, 3), put(0, 3), put(w - 1, 3), put(h - 1, 3), put(100, 3),
        put(0, 1);
    body.insert(body.end(), frame.begin(), frame.end());
    Bytes file{'R', 'I', 'F', 'F'};
    // The RIFF size counts everything after itself, which is why body begins with WEBP.
    for (int i = 0; i < 4; ++i) file.push_back(std::uint8_t(body.size() >> (8 * i)));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

TEST(LoadPicture, WebpAnimationCanvasesCountInTheMemoryLimit) {
    const std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255};
    const Bytes file = animated_webp(pictures::testing::webp(2, 1, rgba), 2, 1);
    const auto loaded = load(file);
    ASSERT_THAT(loaded, Succeeded());
    EXPECT_EQ(samples<std::uint8_t>(*loaded), rgba);
    PictureLimits limits = default_picture_limits;
    // The picture is 2 × 1 × 4 = 8 bytes, so three buffers need 24 and the limit of 23 is one too
    // few.
    limits.max_bytes = 3 * rgba.size() - 1;  // the picture and the decoder's two canvases
    const auto refused = load(file, limits);
    ASSERT_THAT(refused, FailsWith("the image is too large: decoded pixels exceed the memory limit"));
}

// A frame names its own size; one larger than the screen, or than the limits, is refused
// before its lines are decoded.
TEST(LoadPicture, GifFrameLargerThanItsScreen) {
    struct Case {
        const char* name;
        std::uint16_t width, height;
        const char* error;
    };
    const Case cases[] = {
        {"wider than the screen", 4, 1, "the image is damaged: the GIF frame is larger than its screen"},
        {"taller than the screen", 3, 2, "the image is damaged: the GIF frame is larger than its screen"},
        {"beyond the limits", 200, 1, "the image is too large: decoder limits"},
    };
    PictureLimits limits = default_picture_limits;
    // The small side limit makes a width of 200 break two rules at once, since the screen is only
    // 3 wide. The expected text shows that the limits are checked before the frame is compared
    // with its screen.
    limits.max_width = limits.max_height = 100;
    for (const Case& c : cases) {
        Bytes file = pictures::testing::gif(3, 1, {0, 1, 2}, 1);
        // 6 + 7 + 12 + 8 puts the image descriptor at byte 33; the palette has four colours of
        // three bytes.
        const std::size_t descriptor = 6 + 7 + 4 * 3 + 8;  // header, screen, colours, control block
        // 0x2C is the byte that opens an image descriptor. The check makes sure the offset still
        // fits what the helper writes before bytes are overwritten there.
        ASSERT_EQ(file.at(descriptor), 0x2C) << c.name;
        // The descriptor holds left and top in bytes 1 to 4, width in 5 and 6 and height in 7 and
        // 8, low byte first. Only the frame size changes; the screen stays 3 × 1.
        file[descriptor + 5] = std::uint8_t(c.width), file[descriptor + 6] = std::uint8_t(c.width >> 8);
        file[descriptor + 7] = std::uint8_t(c.height), file[descriptor + 8] = std::uint8_t(c.height >> 8);
        const auto loaded = load(file, limits);
        ASSERT_THAT(loaded, FailsWith(c.error)) << c.name;
    }
}

TEST(LoadPicture, TiffLayouts) {
    // The second pixel has alpha 0 and colour 4, 5, 6, which must survive as they are; any
    // multiplication by alpha would wipe them out.
    const std::vector<std::uint16_t> wide{1, 2, 3, 65535, 4, 5, 6, 0};
    const auto sixteen = load(pictures::testing::tiff(2, 1, 4, 16, wide.data()));
    ASSERT_THAT(sixteen, Succeeded());
    expect_shape(*sixteen, 2, 1, true, ColorSpaceKind::Rgb, PictureFormat::Tiff);
    EXPECT_EQ(samples<std::uint16_t>(*sixteen), wide);

    // Float samples are not clamped to 0..1: the negative value and the 8.0 come back exactly.
    const std::vector<float> floats{0.5f, -1.0f, 8.0f};
    const auto f32 = load(pictures::testing::tiff(1, 1, 3, 32, floats.data()));
    ASSERT_THAT(f32, Succeeded());
    EXPECT_EQ(samples<float>(*f32), floats);

    // Tiles go through the RGBA reader, which gives straight colour back.
    const std::vector<std::uint8_t> tiled{200, 100, 50, 128};
    const auto rgba = load(pictures::testing::tiff(1, 1, 4, 8, tiled.data(), {.tiled = true}));
    ASSERT_THAT(rgba, Succeeded());
    expect_shape(*rgba, 1, 1, true, ColorSpaceKind::Rgb, PictureFormat::Tiff);
    const auto& s = samples<std::uint8_t>(*rgba);
    // The detour through premultiplied bytes costs precision: 200 * 128 / 255 rounds to 100, and
    // 100 * 255 / 128 gives about 199. Alpha is not scaled, so it has to be exact.
    EXPECT_NEAR(s[0], 200, 1);
    EXPECT_NEAR(s[1], 100, 1);
    EXPECT_EQ(s[3], 128);
}

// Premultiplied (associated) alpha comes back straight, from strips and from tiles alike.
TEST(LoadPicture, TiffAssociatedAlphaComesBackStraight) {
    // Dividing by alpha 128 gives 100 * 255 / 128 = 199.2, 50 to 99.6 and 25 to 49.8. The
    // tolerance of 1 lets the strip and tile paths round differently.
    const std::vector<std::uint8_t> premultiplied{100, 50, 25, 128};
    for (const bool tiled : {false, true}) {
        const pictures::testing::TiffLayout layout{.tiled = tiled, .associated_alpha = true};
        const auto loaded = load(pictures::testing::tiff(1, 1, 4, 8, premultiplied.data(), layout));
        ASSERT_THAT(loaded, Succeeded());
        const auto& s = samples<std::uint8_t>(*loaded);
        EXPECT_NEAR(s[0], 199, 1) << "tiled " << tiled;
        EXPECT_NEAR(s[1], 100, 1) << "tiled " << tiled;
        EXPECT_NEAR(s[2], 50, 1) << "tiled " << tiled;
        EXPECT_EQ(s[3], 128) << "tiled " << tiled;
    }
    // 16384 * 65535 / 32768 is 32767.5 and rounds up to 32768. The blue value is larger than its
    // alpha and would come to 131068, so it is clamped to 65535.
    const std::vector<std::uint16_t> wide{16384, 0, 65535, 32768};
    const auto sixteen = load(pictures::testing::tiff(1, 1, 4, 16, wide.data(), {.associated_alpha = true}));
    ASSERT_THAT(sixteen, Succeeded());
    EXPECT_EQ(samples<std::uint16_t>(*sixteen), (std::vector<std::uint16_t>{32768, 0, 65535, 32768}));

    // These values are exact binary fractions, so dividing by 0.5 has no rounding error and the
    // result can be compared for equality.
    const std::vector<float> floats{0.25f, 0.5f, 0.0f, 0.5f};
    const auto f32 = load(pictures::testing::tiff(1, 1, 4, 32, floats.data(), {.associated_alpha = true}));
    ASSERT_THAT(f32, Succeeded());
    EXPECT_EQ(samples<float>(*f32), (std::vector<float>{0.5f, 1.0f, 0.0f, 0.5f}));

    // Two channels take the same route: 64 * 255 / 128 is 127.5, so either neighbour is accepted.
    const std::vector<std::uint8_t> grey{64, 128};
    const auto grey_alpha = load(pictures::testing::tiff(1, 1, 2, 8, grey.data(), {.associated_alpha = true}));
    ASSERT_THAT(grey_alpha, Succeeded());
    EXPECT_NEAR(samples<std::uint8_t>(*grey_alpha)[0], 127, 1);
    EXPECT_EQ(samples<std::uint8_t>(*grey_alpha)[1], 128);

    // Premultiplied inks become the same colour as their straight amounts.
    const std::vector<std::uint8_t> premultiplied_inks{0, 0, 0, 64, 128}, straight_inks{0, 0, 0, 128, 128};
    const auto premultiplied_cmyk = load(pictures::testing::tiff(
        1, 1, 5, 8, premultiplied_inks.data(), {.photometric = PHOTOMETRIC_SEPARATED, .associated_alpha = true}));
    const auto straight_cmyk =
        load(pictures::testing::tiff(1, 1, 5, 8, straight_inks.data(), {.photometric = PHOTOMETRIC_SEPARATED}));
    ASSERT_TRUE(premultiplied_cmyk && straight_cmyk);
    const auto& p = samples<std::uint8_t>(*premultiplied_cmyk);
    const auto& q = samples<std::uint8_t>(*straight_cmyk);
    ASSERT_EQ(p.size(), q.size());
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(p[i], q[i], 1) << "sample " << i;
}

// What placing the same inks or Lab values as a picture gives, rounded to 8 bits.
std::vector<std::uint8_t> placed_rgb8(ColorSpaceKind model, std::vector<float> stored, std::uint32_t width) {
    // Builds a picture of one row without alpha. For inks the stored floats are inverted, 1
    // meaning no ink; callers have to convert their values to that form first.
    DecodedPicture picture{SampleBuffer{std::move(stored)}, width, 1, false, model};
    // The empty second argument stands for no embedded profile, so the built-in conversion for the
    // model is used.
    const auto rgb = picture_to_rgb(std::move(picture), {}, default_picture_limits);
    std::vector<std::uint8_t> out;
    if (!rgb) {
        ADD_FAILURE() << rgb.error().display();
        return out;
    }
    for (const float v : std::get<std::vector<float>>(rgb->samples.samples)) {
        // The result may lie a little outside 0..1, so it is clamped before the cast, and adding
        // 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
        out.push_back(static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f));
    }
    return out;
}

void expect_near_all(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want, int tolerance,
                     const char* label) {
    // Stops before the loop when the sizes differ, as the loop would read past the end of want.
    // ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(got.size(), want.size()) << label;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tolerance) << label << " sample " << i;
}

// CMYK and Lab files become RGB through the CMYK model and the Lab profile, as placed
// pictures do, never through a plain ink formula.
TEST(LoadPicture, CmykAndLabFilesGoThroughTheProfiles) {
    // Paper, full black, and a mixed ink; TIFF stores ink amounts, 0 being no ink.
    const std::vector<std::uint8_t> inks{0, 0, 0, 0, 0, 0, 0, 255, 128, 60, 0, 30};
    std::vector<float> inverted;
    // Turns TIFF ink amounts into the inverted form placed_rgb8 expects: 0 becomes 1.0, 255
    // becomes 0.0 and 128 becomes about 0.498.
    for (const std::uint8_t v : inks) inverted.push_back(static_cast<float>(255 - v) / 255);
    const auto want = placed_rgb8(ColorSpaceKind::Cmyk, inverted, 3);
    // Checks the reference itself first, since comparing two equally wrong results would prove
    // nothing. Samples 0, 3 and 6 are the red of paper, of full black and of the mixed ink.
    EXPECT_GT(want[0], 250);
    EXPECT_LT(want[3], 80);
    EXPECT_LT(want[6], 200);  // the model's cyan is not the formula's pure 0
    for (const bool tiled : {false, true}) {
        const pictures::testing::TiffLayout layout{.photometric = PHOTOMETRIC_SEPARATED, .tiled = tiled};
        const auto cmyk = load(pictures::testing::tiff(3, 1, 4, 8, inks.data(), layout));
        ASSERT_THAT(cmyk, Succeeded());
        expect_shape(*cmyk, 3, 1, false, ColorSpaceKind::Rgb, PictureFormat::Tiff);
        expect_near_all(samples<std::uint8_t>(*cmyk), want, 1, tiled ? "tiled cmyk" : "striped cmyk");
    }

    // 16-bit inks with alpha keep their depth and their alpha.
    const std::vector<std::uint16_t> wide{0, 0, 0, 0, 40000, 0, 0, 0, 65535, 1234};
    const auto deep = load(pictures::testing::tiff(2, 1, 5, 16, wide.data(), {.photometric = PHOTOMETRIC_SEPARATED}));
    ASSERT_THAT(deep, Succeeded());
    expect_shape(*deep, 2, 1, true, ColorSpaceKind::Rgb, PictureFormat::Tiff);
    const auto& d = samples<std::uint16_t>(*deep);
    EXPECT_EQ(d[3], 40000);
    EXPECT_GT(d[0], 65000);
    EXPECT_LT(d[4], 20000);
    EXPECT_EQ(d[7], 1234);

    // Lab: white, and L 50 with a +80 (a and b signed).
    const std::vector<std::uint8_t> lab{255, 0, 0, 128, 80, 0};
    // The file stores a and b as signed bytes, while the picture model wants them shifted by 128
    // and divided by 255. Zero becomes 128 / 255, and +80 becomes 208 / 255, about 0.816.
    const float a0 = 128 / 255.0f;
    const auto lab_want = placed_rgb8(ColorSpaceKind::Lab, {1, a0, a0, 128 / 255.0f, (80 + 128) / 255.0f, a0}, 2);
    const auto loaded_lab = load(pictures::testing::tiff(2, 1, 3, 8, lab.data(), {.photometric = PHOTOMETRIC_CIELAB}));
    ASSERT_THAT(loaded_lab, Succeeded());
    expect_near_all(samples<std::uint8_t>(*loaded_lab), lab_want, 1, "lab");

    // A CMYK JPEG, inks stored inverted as Adobe writes them; flat blocks survive the coding.
    std::vector<std::uint8_t> jpeg_inks;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Each row holds eight pixels of bare paper, then eight of one ink mix, so the 16 × 8
            // picture is two flat squares.
            const std::vector<std::uint8_t> ink =
                x < 8 ? std::vector<std::uint8_t>{255, 255, 255, 255} : std::vector<std::uint8_t>{127, 195, 255, 225};
            jpeg_inks.insert(jpeg_inks.end(), ink.begin(), ink.end());
        }
    }
    const Bytes jpeg_file = pictures::testing::cmyk_jpeg(16, 8, jpeg_inks);
    // Reads the header with TurboJPEG directly to prove the file really is YCCK. Otherwise the
    // load below might pass without ever undoing that transform.
    tjhandle header = tjInitDecompress();
    int jw = 0, jh = 0, subsampling = 0, colorspace = -1;
    tjDecompressHeader3(header, jpeg_file.data(), jpeg_file.size(), &jw, &jh, &subsampling, &colorspace);
    tjDestroy(header);
    EXPECT_EQ(colorspace, TJCS_YCCK);  // the compressor stores inks as YCCK
    const auto jpeg = load(jpeg_file);
    ASSERT_THAT(jpeg, Succeeded());
    expect_shape(*jpeg, 16, 8, false, ColorSpaceKind::Rgb, PictureFormat::Jpeg);
    // JPEG inks are already inverted, so unlike the TIFF amounts above they are only divided by
    // 255 and not subtracted from it.
    const std::vector<float> stored{1, 1, 1, 1, 127 / 255.0f, 195 / 255.0f, 1, 225 / 255.0f};
    const auto jpeg_want = placed_rgb8(ColorSpaceKind::Cmyk, stored, 2);
    const auto& j = samples<std::uint8_t>(*jpeg);
    // Takes pixel 0 and pixel 8 of the first row, one from each square; pixel 8 starts at sample
    // 24. The wider tolerance of 3 allows for the loss in JPEG coding.
    const std::vector<std::uint8_t> corners{j[0], j[1], j[2], j[8 * 3], j[8 * 3 + 1], j[8 * 3 + 2]};
    expect_near_all(corners, jpeg_want, 3, "cmyk jpeg");
}

// A CMYK profile that prints every ink mix as one dark grey, or without its table one
// that cannot convert anything.
Bytes grey_cmyk_profile(bool table = true) {
    cmsHPROFILE p = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(p, 2.1);
    cmsSetDeviceClass(p, cmsSigInputClass);
    cmsSetColorSpace(p, cmsSigCmykData);
    cmsSetPCS(p, cmsSigLabData);
    cmsWriteTag(p, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    std::vector<cmsUInt16Number> grid;
    // Two grid points for each of four inks make 2^4 = 16 nodes. All hold the same Lab value,
    // about half lightness with a and b near zero, so whatever lies between them interpolates to
    // that same grey.
    for (int i = 0; i < 16; ++i) grid.insert(grid.end(), {0x8000, 0x8080, 0x8080});
    if (table) {
        // The pipeline owns the stage inserted into it, and cmsWriteTag stores its own copy of the
        // pipeline, so freeing the pipeline here releases both and leaves the profile intact.
        cmsPipeline* lut = cmsPipelineAlloc(nullptr, 4, 3);
        cmsPipelineInsertStage(lut, cmsAT_BEGIN, cmsStageAllocCLut16bit(nullptr, 2, 4, 3, grid.data()));
        cmsWriteTag(p, cmsSigAToB0Tag, lut);
        cmsPipelineFree(lut);
    }
    return pictures::testing::icc_bytes(p);
}

// The embedded profile drives the conversion only inside the blob limit, and never stays
// with the RGB pixels it no longer describes.
TEST(LoadPicture, CmykProfileAfterConversion) {
    const Bytes icc = grey_cmyk_profile();
    // No ink at all tells the two conversions apart: the embedded profile makes it dark grey,
    // under 200, while the built-in CMYK model gives near white, above 250.
    const std::vector<std::uint8_t> paper{0, 0, 0, 0};
    const pictures::testing::TiffLayout layout{.photometric = PHOTOMETRIC_SEPARATED, .icc = &icc};
    const Bytes file = pictures::testing::tiff(1, 1, 4, 8, paper.data(), layout);
    PictureLimits limits = default_picture_limits;
    limits.max_profile_bytes = icc.size();
    const auto grey = load(file, limits);
    ASSERT_THAT(grey, Succeeded());
    EXPECT_LT(samples<std::uint8_t>(*grey)[0], 200);
    EXPECT_FALSE(grey->meta.icc);
    // One byte over the limit and the profile is ignored, not treated as an error: the load
    // succeeds with the built-in model.
    limits.max_profile_bytes = icc.size() - 1;
    const auto white = load(file, limits);
    ASSERT_THAT(white, Succeeded());
    EXPECT_GT(samples<std::uint8_t>(*white)[0], 250);
    EXPECT_FALSE(white->meta.icc);

    // A profile that cannot convert makes the load fail rather than give made-up colour.
    const Bytes broken = grey_cmyk_profile(false);
    const pictures::testing::TiffLayout broken_layout{.photometric = PHOTOMETRIC_SEPARATED, .icc = &broken};
    // Runs with the default limits, so the profile is read and used. The error kind matters:
    // falling back on the built-in model is for profiles that are absent or too large, not for
    // broken ones.
    const auto failed = load(pictures::testing::tiff(1, 1, 4, 8, paper.data(), broken_layout));
    ASSERT_FALSE(failed);
    EXPECT_TRUE(std::holds_alternative<PictureError::Damaged>(failed.error().v)) << failed.error().display();
}

TEST(LoadPicture, CmykJpegInksCountInTheMemoryLimit) {
    const Bytes file = pictures::testing::cmyk_jpeg(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 200));
    PictureLimits limits = default_picture_limits;
    // 64 pixels at three RGB bytes and four ink bytes make 448. The limit of 447 is refused, and
    // the one byte added below is enough.
    limits.max_bytes = 8 * 8 * (3 + 4) - 1;  // the RGB picture and the inks beside it
    const auto refused = load(file, limits);
    ASSERT_THAT(refused, FailsWith("the image is too large: decoded pixels exceed the memory limit"));
    limits.max_bytes += 1;
    EXPECT_TRUE(load(file, limits));
}

// A file of several scans keeps the coefficients of every 8 × 8 block, two bytes each, until
// its last scan.
TEST(LoadPicture, ProgressiveJpegCoefficientsCountInTheMemoryLimit) {
    const Bytes file = pictures::testing::progressive_jpeg(256, 256, 3, std::vector<std::uint8_t>(256 * 256 * 3, 77));
    PictureLimits limits = default_picture_limits;
    // The picture takes 196608 bytes. Each of the three components has 32 × 32 blocks of 64
    // coefficients, 128 bytes a block, 393216 in all. The limit is one byte under the sum of
    // 589824.
    limits.max_bytes = 256 * 256 * 3 + 3 * 32 * 32 * 128 - 1;
    const auto refused = load(file, limits);
    ASSERT_THAT(refused, FailsWith("the image is too large: decoded pixels exceed the memory limit"));
    limits.max_bytes += 1 + 256 * 1024;  // libjpeg's own tables besides
    EXPECT_TRUE(load(file, limits));
}

// A tile side far beyond the picture decodes only the rows the picture covers.
TEST(LoadPicture, TiffTileLargerThanThePicture) {
    const std::vector<std::uint8_t> inks{0, 0, 0, 0};
    const Bytes small = pictures::testing::tiff(1, 1, 4, 8, inks.data(), {.photometric = PHOTOMETRIC_SEPARATED, .tiled = true});
    PictureLimits limits = default_picture_limits;
    // One mebibyte is ample for a single pixel but far below a whole tile of either size set
    // below.
    limits.max_bytes = 1 << 20;

    Bytes tall = small;
    // TIFF tile sides are multiples of 16, so even the narrowest tile of this length would need 16
    // * 65520 * 4 bytes, about 4 MB. Loading under the limit shows that the rows below the picture
    // take no memory.
    pictures::testing::set_tiff_tag(tall, TIFFTAG_TILELENGTH, 65520);
    const auto loaded = load(tall, limits);
    ASSERT_THAT(loaded, Succeeded());
    EXPECT_GT(samples<std::uint8_t>(*loaded)[0], 250);

    Bytes huge = small;
    pictures::testing::set_tiff_tag(huge, TIFFTAG_TILEWIDTH, 16384);
    // A full tile would be 1 GiB, but the one row the picture covers is 16384 * 4 = 64 KiB and
    // fits. The load still fails, and the reason must not be reported as size.
    pictures::testing::set_tiff_tag(huge, TIFFTAG_TILELENGTH, 16384);
    const auto short_data = load(huge, limits);
    ASSERT_FALSE(short_data);
    EXPECT_FALSE(std::holds_alternative<PictureError::TooLarge>(short_data.error().v));

    Bytes outside = small;
    // The tile data starts after the file header, so a byte count equal to the whole file must run
    // past its end.
    pictures::testing::set_tiff_tag(outside, TIFFTAG_TILEBYTECOUNTS, std::uint32_t(small.size()));
    const auto refused = load(outside, limits);
    EXPECT_THAT(refused, FailsWith(HasSubstr("a TIFF tile lies outside the file")));
}

TEST(LoadPicture, OpenExr) {
    // Values below 0 and far above 1 are included because OpenEXR holds scene light; they must
    // come back unclamped.
    const std::vector<float> rgba{0.25f, 2.5f, -1.0f, 1.0f, 0.0f, 0.0f, 100.0f, 0.5f};
    const auto exr = load(pictures::testing::exr(2, 1, rgba));
    ASSERT_THAT(exr, Succeeded());
    expect_shape(*exr, 2, 1, true, ColorSpaceKind::Rgb, PictureFormat::OpenExr);
    EXPECT_EQ(samples<float>(*exr), rgba);

    // Many blocks of lines, decoded on several threads, land exactly where they belong.
    if (Imf::globalThreadCount() < 2) Imf::setGlobalThreadCount(4);
    std::vector<float> many(37 * 70 * 4);
    // A row has 37 * 4 = 148 samples and 977 is prime, so the pattern does not repeat from one row
    // to another within the 70. A block put in the wrong place therefore changes the result.
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<float>(i % 977) / 7.0f;
    const auto tall = load(pictures::testing::exr(37, 70, many));
    ASSERT_THAT(tall, Succeeded());
    EXPECT_EQ(samples<float>(*tall), many);

    // The threads' block buffers count beside the picture.
    PictureLimits limits = default_picture_limits;
    // Exactly the picture, 37 * 70 * 4 floats or 41440 bytes, which leaves nothing for the
    // decoding buffers.
    limits.max_bytes = many.size() * sizeof(float);
    const auto refused = load(pictures::testing::exr(37, 70, many), limits);
    ASSERT_THAT(refused, FailsWith("the image is too large: decoded pixels exceed the memory limit"));
}

// The chunk table of every tiling, with the levels below the first that a tiled file may
// hold, is read whole: each file loads its first level.
TEST(LoadPicture, OpenExrTiles) {
    // The levels value is 0 for a single level, 1 for a mip map and 2 for a rip map. The side of
    // 37 is no power of two, so rounding matters: a mip map has 6 levels rounded down and 7
    // rounded up, which changes the length of the chunk table.
    const struct {
        const char* name;
        std::uint32_t tile;
        int levels;
        bool round_up;
    } cases[] = {
        {"one level", 16, 0, false},        {"mip map rounded down", 8, 1, false},
        {"mip map rounded up", 8, 1, true}, {"rip map rounded down", 16, 2, false},
        {"rip map rounded up", 4, 2, true},
    };
    // Neither 37 nor 21 is a multiple of 4, 8 or 16, so every case also has partly filled tiles at
    // the right and bottom edges.
    std::vector<float> rgba(37 * 21 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<float>(i % 311) / 3.0f;
    for (const auto& c : cases) {
        const auto exr = load(pictures::testing::exr_tiled(37, 21, rgba, c.tile, c.levels, c.round_up));
        ASSERT_THAT(exr, Succeeded()) << c.name;
        EXPECT_EQ(samples<float>(*exr), rgba) << c.name;
    }
}

TEST(LoadPicture, BmpAndRadianceHdr) {
    // A 24-bit BMP keeps blue first and pads each row to four bytes, so these rows of one pixel
    // carry a padding byte. Both must be gone from the result.
    const std::vector<std::uint8_t> rgb{10, 20, 30, 40, 50, 60};
    const auto bmp = load(pictures::testing::bmp24(1, 2, rgb));
    ASSERT_THAT(bmp, Succeeded());
    expect_shape(*bmp, 1, 2, false, ColorSpaceKind::Rgb, PictureFormat::Bmp);
    EXPECT_EQ(samples<std::uint8_t>(*bmp), rgb);

    // RGBE (128, 64, 32, 129): mantissas over 256 times two.
    const auto hdr = load(pictures::testing::hdr(1, 1, {128, 64, 32, 129}));
    ASSERT_THAT(hdr, Succeeded());
    expect_shape(*hdr, 1, 1, false, ColorSpaceKind::Rgb, PictureFormat::RadianceHdr);
    // The exponent 129 is stored with an offset of 128, which gives the factor 2: 128 / 256 * 2 =
    // 1.0 and 64 / 256 * 2 = 0.5. The tolerance leaves room for decoders that add half a step to
    // the mantissa.
    EXPECT_NEAR(samples<float>(*hdr)[0], 1.0f, 0.01f);
    EXPECT_NEAR(samples<float>(*hdr)[1], 0.5f, 0.01f);
}

}  // namespace

namespace {

TEST(LoadPicture, Heif) {
    // 8 × 8 pixels of (200, 200, 200, 200), written losslessly by libheif with x265.
    std::ifstream in(KINEMA_FIXTURES "/rgba_200.heic", std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), {});
    // Stops the test when the fixture does not arrive as a HEIF file, before a misleading decoding
    // error can appear.
    ASSERT_EQ(sniff_picture_format(file), PictureFormat::Heif);
    const auto heif = load(file);
    ASSERT_THAT(heif, Succeeded());
    expect_shape(*heif, 8, 8, true, ColorSpaceKind::Rgb, PictureFormat::Heif);
    const auto& s = samples<std::uint8_t>(*heif);
    // Colour and alpha are both 200, so a premultiplied result would show: 200 * 200 / 255 is
    // about 157, far outside the tolerance.
    EXPECT_NEAR(s[0], 200, 3);
    EXPECT_NEAR(s[3], 200, 3);
}

// A stated width past the library's own limit, or past ours, is refused as too large.
TEST(LoadPicture, HeifWiderThanTheLimits) {
    std::ifstream in(KINEMA_FIXTURES "/rgba_200.heic", std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), {});
    const auto widened = [&](std::uint32_t width) {
        Bytes out = file;
        const Bytes tag{'i', 's', 'p', 'e'};
        // Patches each ispe box found, not just the first, as a file may state the size of more
        // than one image. Stepping at forward by one keeps the search from finding the same tag
        // again.
        for (auto at = out.begin(); (at = std::search(at, out.end(), tag.begin(), tag.end())) != out.end(); ++at) {
            // Counting from the tag, four bytes are the name and four the version and flags, so
            // the width starts at byte 8, high byte first. The height after it is left alone.
            for (int i = 0; i < 4; ++i) at[8 + i] = std::uint8_t(width >> (24 - 8 * i));
        }
        return out;
    };
    // A width of 40000 passes our own side limit and is stopped by the library; 300001 is past
    // ours as well, and the different text shows which check answered.
    const struct {
        std::uint32_t width;
        const char* text;
    } cases[] = {
        {40000, "the image is too large: decoder limits"},
        {300001, "the image is too large: one side is longer than allowed"},
    };
    for (const auto& c : cases) {
        const auto refused = load(widened(c.width));
        ASSERT_THAT(refused, FailsWith(c.text)) << c.width;
    }
}

TEST(LoadPicture, HeifThatDoesNotReadIsNoCodec) {
    // A complete ftyp box of 24 bytes, as its first number says, naming the brands heic and mif1,
    // with nothing after it. That is enough to be recognised as HEIF but leaves no image to read.
    const Bytes box{0, 0, 0, 24, 'f', 't', 'y', 'p', 'h', 'e', 'i', 'c',
                    0, 0, 0, 0,  'm', 'i', 'f', '1', 'h', 'e', 'i', 'c'};
    const auto refused = load(box);
    ASSERT_THAT(refused, FailsWith("this computer cannot read or write HEIF images"));
}

}  // namespace
