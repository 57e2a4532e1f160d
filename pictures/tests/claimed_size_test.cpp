// Tiny files whose headers claim pictures of about a gigabyte, within the limits: each is
// refused without the loader committing what the header claims. Outside the address
// sanitizer every case runs in a child process that also checks its peak resident memory;
// under it (which reserves terabytes of shadow) the cases run in this process and must
// give exactly their error.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>
#include <zlib.h>

#include "address_sanitizer.hpp"
#include "picture_files.hpp"
#include "pictures/load_picture.hpp"
#include "pictures/sniff.hpp"

namespace {

using namespace pictures;
using pictures::testing::Bytes;

constexpr char kEndsEarly[] = "the image is damaged: the file ends early";

void put_u16_le(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = std::uint8_t(v), b[at + 1] = std::uint8_t(v >> 8);
}
void put_u32_le(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// A JPEG whose frame header is made to name w × h.
Bytes jpeg_claiming(Bytes file, std::uint16_t w, std::uint16_t h) {
    for (std::size_t at = 2; at + 9 < file.size(); ++at) {
        if (file[at] == 0xFF && (file[at + 1] == 0xC0 || file[at + 1] == 0xC2)) {
            file[at + 5] = std::uint8_t(h >> 8), file[at + 6] = std::uint8_t(h);
            file[at + 7] = std::uint8_t(w >> 8), file[at + 8] = std::uint8_t(w);
            break;
        }
    }
    return file;
}

Bytes jpeg_claiming(std::uint16_t w, std::uint16_t h) {
    return jpeg_claiming(pictures::testing::jpeg(8, 8, 3, std::vector<std::uint8_t>(8 * 8 * 3, 90)), w, h);
}

// A progressive JPEG without the scans that carry its blocks' DC values.
Bytes without_dc_scans(const Bytes& file) {
    Bytes out(file.begin(), file.begin() + 2);
    for (std::size_t at = 2; at + 4 <= file.size();) {
        const std::uint8_t marker = file[at + 1];
        if (marker == 0xD9) break;
        const std::size_t end = at + 2 + (std::size_t(file[at + 2]) << 8 | file[at + 3]);
        std::size_t next = end;
        if (marker == 0xDA) {  // the scan's data run up to the next marker
            while (next + 1 < file.size() &&
                   !(file[next] == 0xFF && file[next + 1] != 0 && (file[next + 1] & 0xF8) != 0xD0)) {
                ++next;
            }
        }
        const bool dc_scan = marker == 0xDA && file[end - 3] == 0;  // spectral selection starts at 0
        if (!dc_scan) out.insert(out.end(), file.begin() + std::ptrdiff_t(at), file.begin() + std::ptrdiff_t(next));
        at = next;
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

Bytes png_chunk(const char* type, const Bytes& data) {
    Bytes chunk(4);
    for (int i = 0; i < 4; ++i) chunk[std::size_t(i)] = std::uint8_t(data.size() >> (24 - 8 * i));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    const uLong crc = crc32(0, chunk.data() + 4, uInt(chunk.size() - 4));
    for (int i = 0; i < 4; ++i) chunk.push_back(std::uint8_t(crc >> (24 - 8 * i)));
    return chunk;
}

// An interlaced 8-bit RGBA PNG of side × side whose data hold its first pass only.
Bytes interlaced_png_first_pass(std::uint32_t side) {
    const std::uint32_t pass = (side + 7) / 8;
    const Bytes raw(std::size_t(pass) * (1 + pass * 4), 0);
    Bytes data(compressBound(uLong(raw.size())));
    uLongf length = uLongf(data.size());
    compress2(data.data(), &length, raw.data(), uLong(raw.size()), 9);
    data.resize(length);
    Bytes header(13, 0);
    for (int i = 0; i < 4; ++i)
        header[std::size_t(i)] = header[std::size_t(4 + i)] = std::uint8_t(side >> (24 - 8 * i));
    header[8] = 8, header[9] = PNG_COLOR_TYPE_RGBA, header[12] = PNG_INTERLACE_ADAM7;
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const Bytes& chunk : {png_chunk("IHDR", header), png_chunk("IDAT", data), png_chunk("IEND", {})}) {
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

// A 2 × 2 GIF whose screen and frame are made w × h.
Bytes gif_claiming(std::uint16_t w, std::uint16_t h) {
    Bytes file = pictures::testing::gif(2, 2, {0, 1, 1, 0}, -1);
    put_u16_le(file, 6, w), put_u16_le(file, 8, h);
    const std::size_t table = (file[10] & 0x80) != 0 ? 3u << ((file[10] & 7) + 1) : 0;
    std::size_t at = 13 + table;
    while (file[at] == 0x21) {  // extensions, up to the image descriptor
        at += 2;
        while (file[at] != 0) at += std::size_t(file[at]) + 1;
        ++at;
    }
    put_u16_le(file, at + 5, w), put_u16_le(file, at + 7, h);
    return file;
}

// A 1 × 1 TIFF of 16-bit RGB in one strip whose directory names w × h.
Bytes tiff_claiming(std::uint32_t w, std::uint32_t h) {
    const std::uint16_t rgb[3] = {1, 2, 3};
    Bytes file = pictures::testing::tiff(1, 1, 3, 16, rgb);
    pictures::testing::set_tiff_tag(file, TIFFTAG_IMAGEWIDTH, w);
    pictures::testing::set_tiff_tag(file, TIFFTAG_IMAGELENGTH, h);
    return file;
}

Bytes bmp_claiming(std::uint32_t w, std::uint32_t h) {
    Bytes file = pictures::testing::bmp24(1, 1, {1, 2, 3});
    put_u32_le(file, 18, w), put_u32_le(file, 22, h);
    return file;
}

Bytes hdr_claiming(std::uint32_t w, std::uint32_t h) {
    const std::string head = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " + std::to_string(h) + " +X " +
                             std::to_string(w) + "\n\x02\x02\x80\x00";
    return Bytes(head.begin(), head.end());
}

// An OpenEXR of float RGBA whose data window is made w × h.
Bytes exr_claiming(Bytes file, std::int32_t w, std::int32_t h) {
    const std::string name("dataWindow\0box2i\0", 17);
    const auto at = std::search(file.begin(), file.end(), name.begin(), name.end());
    const std::size_t box = std::size_t(at - file.begin()) + name.size() + 4;
    put_u32_le(file, box + 8, std::uint32_t(w - 1)), put_u32_le(file, box + 12, std::uint32_t(h - 1));
    return file;
}

Bytes exr_claiming(std::int32_t w, std::int32_t h) {
    return exr_claiming(pictures::testing::exr(2, 1, std::vector<float>(8, 0.5f)), w, h);
}

struct Case {
    const char* name;
    Bytes file;
    const char* error;  // how the text starts
};

std::vector<Case> claiming_cases() {
    const std::vector<std::uint8_t> grey(8 * 8, 90);
    const std::vector<float> rgba(8, 0.5f);
    return {
        {"png 16-bit rgba", pictures::testing::png_claiming(11000, 11000, 16, 6), kEndsEarly},
        {"png interlaced", interlaced_png_first_pass(16000), kEndsEarly},
        {"jpeg", jpeg_claiming(18000, 18000), kEndsEarly},
        {"jpeg without dc scans",
         jpeg_claiming(without_dc_scans(pictures::testing::progressive_jpeg(8, 8, 1, grey)), 18000, 18000),
         "the image is damaged: Inconsistent progression sequence"},
        {"gif", gif_claiming(16000, 16000), "the image is damaged: Image EOF detected before image complete"},
        {"tiff 16-bit rgb", tiff_claiming(13000, 13000), "the image is damaged: Not enough data at scanline 0"},
        {"bmp", bmp_claiming(16000, 16000), kEndsEarly},
        {"hdr", hdr_claiming(9000, 9000), kEndsEarly},
        {"exr", exr_claiming(8000, 8000), "the image is damaged: unexpected end of file"},
        // One tile of the two in a row of tiles that spans the picture.
        {"exr tiled", exr_claiming(pictures::testing::exr_tiled(2, 1, rgba, 4000, 0), 8000, 4000),
         "the image is damaged: unexpected end of file"},
    };
}

// The load's error text, or "" when it loaded.
std::string load_error(const Bytes& file) {
    const auto loaded = load_picture(file, sniff_picture_format(file), default_picture_limits);
    return loaded ? std::string() : loaded.error().display();
}

bool starts_with(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// In a child: exits 0 when the load fails with the case's error and the peak resident
// memory grew by less than 64 MiB, 1 otherwise; an abort ends it by a signal.
void load_in_little_memory(const Case& c) {
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const std::string error = load_error(c.file);
    getrusage(RUSAGE_SELF, &after);
    const long grown_kib = after.ru_maxrss - before.ru_maxrss;
    std::fprintf(stderr, "%s: %s, %ld KiB more\n", c.name, error.c_str(), grown_kib);
    _exit(starts_with(error, c.error) && grown_kib < 64 * 1024 ? 0 : 1);
}

TEST(ClaimedSize, TinyFilesClaimingHugePicturesAreRefused) {
    if (platform::testing::kAddressSanitizer) {
        // The sanitizer's own shadow memory hides the decoders' use: the errors only.
        for (const Case& c : claiming_cases()) EXPECT_PRED2(starts_with, load_error(c.file), c.error) << c.name;
        return;
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : claiming_cases()) {
        EXPECT_EXIT(load_in_little_memory(c), ::testing::ExitedWithCode(0), "") << c.name;
    }
}

// The size checks come before the check of the file's length.
TEST(ClaimedSize, TinyFileClaimingTooManyPixelsSaysSo) {
    EXPECT_EQ(load_error(bmp_claiming(50000, 50000)), "the image is too large: more pixels than allowed");
}

// The TIFF with the middle of its strips' data overwritten: libtiff writes them from the
// header on, up to the directory.
Bytes with_spoiled_strip(Bytes file) {
    const std::size_t directory = file[4] | file[5] << 8 | file[6] << 16 | std::size_t(file[7]) << 24;
    const std::size_t middle = (8 + directory) / 2;
    std::fill(file.begin() + std::ptrdiff_t(middle), file.begin() + std::ptrdiff_t(middle + 8), 0xFF);
    return file;
}

Bytes first_part(const Bytes& whole, std::size_t size) {
    return Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(size));
}

// A truncated or spoiled file that its decoder could finish with made-up rows says it is
// damaged; a file that lacks only what follows its pixels loads.
TEST(ClaimedSize, DamagedFiles) {
    const Bytes bmp = pictures::testing::bmp24(16, 16, std::vector<std::uint8_t>(16 * 16 * 3, 40));
    std::vector<std::uint8_t> rgb(64 * 64 * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = std::uint8_t(i * 7);
    const Bytes jpeg = pictures::testing::jpeg(64, 64, 3, rgb);
    const Bytes tiff = pictures::testing::palette_tiff(16, 16, std::vector<std::uint8_t>(rgb.begin(), rgb.begin() + 256), 4);
    const struct {
        const char* name;
        const Bytes& whole;
        Bytes damaged;
        const char* error;  // "" when it loads
    } cases[] = {
        {"bmp cut at two thirds", bmp, first_part(bmp, bmp.size() * 2 / 3), kEndsEarly},
        {"jpeg cut at two thirds", jpeg, first_part(jpeg, jpeg.size() * 2 / 3), kEndsEarly},
        {"jpeg without its end marker", jpeg, first_part(jpeg, jpeg.size() - 2), ""},
        // Read through libtiff's RGBA reader, which stops at the first strip it cannot read.
        {"tiff with one spoiled strip", tiff, with_spoiled_strip(tiff),
         "the image is damaged: Using code not yet in table"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(load_error(c.whole), "") << c.name;
        EXPECT_EQ(load_error(c.damaged), c.error) << c.name;
    }
}

}  // namespace
