/*
 * Makes encoded picture files as byte vectors for tests. PNG, JPEG, WebP, GIF, TIFF and OpenEXR
 * come from their libraries, while BMP, Radiance HDR and the EXIF block are laid out by hand. TIFF
 * and OpenEXR pass through a temporary file that is read back and then removed. Two helpers patch
 * the header fields of a finished file, so that it can claim what its data does not hold. Sample
 * vectors are not checked for length and must cover the whole picture.
 */
#include "picture_files.hpp"

#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <ImfChannelList.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfOutputFile.h>
#include <ImfTiledOutputFile.h>
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>
#include <turbojpeg.h>
#include <webp/encode.h>
#include <zlib.h>

namespace pictures::testing {

namespace {

// libpng calls this many times with pieces of the file; the pointer it carries is the output
// vector given to `png_set_write_fn`.
void append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A file that cannot be opened gives an empty vector, not an error.
Bytes read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The process id keeps test processes running side by side apart. Within one process the same name
// gives the same path, so two calls for one format must not overlap.
std::filesystem::path temp_path(const char* name) {
    return std::filesystem::path(::testing::TempDir()) / (std::to_string(::getpid()) + name);
}

// Low byte first on any machine: `put32` of 0x12345678 appends 78, 56, 34, 12.
void put16(Bytes& b, std::uint32_t v) { b.push_back(std::uint8_t(v)), b.push_back(std::uint8_t(v >> 8)); }
void put32(Bytes& b, std::uint32_t v) { put16(b, v & 0xFFFF), put16(b, v >> 16); }

}  // namespace

Bytes png(std::uint32_t w, std::uint32_t h, int channels, bool wide, const std::vector<std::uint16_t>& samples,
          const std::optional<Bytes>& icc, const std::optional<Bytes>& exif) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, append, nullptr);
    // Any count other than 1, 2 or 3 is written as RGBA, so 4 is the only other one that fits the
    // row length below.
    const int type = channels == 1   ? PNG_COLOR_TYPE_GRAY
                     : channels == 2 ? PNG_COLOR_TYPE_GRAY_ALPHA
                     : channels == 3 ? PNG_COLOR_TYPE_RGB
                                     : PNG_COLOR_TYPE_RGBA;
    png_set_IHDR(png, info, w, h, wide ? 16 : 8, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The profile and EXIF must be set before `png_write_info`, which writes out the chunks known
    // so far.
    if (icc) png_set_iCCP(png, info, "icc", 0, icc->data(), static_cast<png_uint_32>(icc->size()));
    if (exif) png_set_eXIf_1(png, info, static_cast<png_uint_32>(exif->size()), const_cast<png_bytep>(exif->data()));
    png_write_info(png, info);
    const std::size_t row = std::size_t(w) * std::size_t(channels);
    Bytes line(row * (wide ? 2 : 1));
    for (std::uint32_t y = 0; y < h; ++y) {
        for (std::size_t i = 0; i < row; ++i) {
            const std::uint16_t v = samples[y * row + i];
            // PNG stores 16-bit samples high byte first, so 0x1234 becomes 0x12, 0x34. In an 8-bit
            // file only the low byte of each value is kept, without scaling.
            if (wide) line[2 * i] = std::uint8_t(v >> 8), line[2 * i + 1] = std::uint8_t(v);
            else line[i] = std::uint8_t(v);
        }
        png_write_row(png, line.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

namespace {

Bytes compressed_jpeg(std::uint32_t w, std::uint32_t h, int channels, const std::vector<std::uint8_t>& samples,
                      int flags) {
    tjhandle handle = tjInitCompress();
    // A null pointer and zero size make TurboJPEG allocate the output itself, which is why it is
    // released with `tjFree`.
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const int format = channels == 1 ? TJPF_GRAY : TJPF_RGB;
    const int subsampling = channels == 1 ? TJSAMP_GRAY : TJSAMP_444;
    // Quality 100 and, for colour, chroma at full resolution keep the loss small, though decoded
    // samples may still differ a little. The 0 after the width means that rows are packed without
    // gaps.
    if (tjCompress2(handle, samples.data(), int(w), 0, int(h), format, &data, &size, subsampling, 100, flags) != 0) {
        throw std::runtime_error(tjGetErrorStr2(handle));
    }
    Bytes out(data, data + size);
    tjFree(data);
    tjDestroy(handle);
    return out;
}

}  // namespace

Bytes progressive_jpeg(std::uint32_t w, std::uint32_t h, int channels, const std::vector<std::uint8_t>& samples) {
    return compressed_jpeg(w, h, channels, samples, TJFLAG_PROGRESSIVE);
}

Bytes jpeg(std::uint32_t w, std::uint32_t h, int channels, const std::vector<std::uint8_t>& samples,
           const std::optional<Bytes>& exif) {
    Bytes out = compressed_jpeg(w, h, channels, samples, 0);
    if (exif) {
        Bytes segment{0xFF, 0xE1};
        // The segment length counts its own two bytes and the six of the "Exif" header, but not
        // the marker: 26 bytes of EXIF give 34. It has to fit in 16 bits, so `exif` can be at most
        // 65527 bytes.
        const std::size_t length = exif->size() + 8;
        segment.push_back(std::uint8_t(length >> 8)), segment.push_back(std::uint8_t(length));
        segment.insert(segment.end(), {'E', 'x', 'i', 'f', 0, 0});
        segment.insert(segment.end(), exif->begin(), exif->end());
        // Offset 2 is just after the start-of-image marker, which must remain the first thing in
        // the file.
        out.insert(out.begin() + 2, segment.begin(), segment.end());
    }
    return out;
}

Bytes cmyk_jpeg(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& inks) {
    tjhandle handle = tjInitCompress();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // Takes four bytes per pixel in the order cyan, magenta, yellow, black. TurboJPEG stores them
    // as YCCK, so a reader has to convert them back.
    if (tjCompress2(handle, inks.data(), int(w), 0, int(h), TJPF_CMYK, &data, &size, TJSAMP_444, 100, 0) != 0) {
        throw std::runtime_error(tjGetErrorStr2(handle));
    }
    Bytes out(data, data + size);
    tjFree(data);
    tjDestroy(handle);
    return out;
}

Bytes webp(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& rgba) {
    std::uint8_t* data = nullptr;
    // Lossless coding keeps visible pixels exact, but libwebp may change the colour of pixels
    // whose alpha is 0. On failure the size is 0 and the result is empty.
    const std::size_t size = WebPEncodeLosslessRGBA(rgba.data(), int(w), int(h), int(w * 4), &data);
    Bytes out(data, data + size);
    WebPFree(data);
    return out;
}

// `indices` picks from four fixed colours: 0 red, 1 green, 2 blue, 3 white. `transparent` is the
// index to show as clear, or -1 for none.
Bytes gif(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& indices, int transparent) {
    Bytes out;
    const auto write = [](GifFileType* g, const GifByteType* data, int length) {
        auto* o = static_cast<Bytes*>(g->UserData);
        o->insert(o->end(), data, data + length);
        // giflib takes any count other than the one it asked for as a failed write.
        return length;
    };
    int error = 0;
    GifFileType* g = EGifOpen(&out, write, &error);
    GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    // Has to precede the screen descriptor, which writes the version at the head of the file; the
    // graphics control extension belongs to GIF89a.
    EGifSetGifVersion(g, true);
    EGifPutScreenDesc(g, int(w), int(h), 2, 0, map);
    GraphicsControlBlock gcb{0, false, 0, transparent};
    GifByteType ext[4];
    const std::size_t n = EGifGCBToExtension(&gcb, ext);
    // A graphics control block applies to the image that follows it, so it goes out before the
    // image descriptor.
    EGifPutExtension(g, GRAPHICS_EXT_FUNC_CODE, int(n), ext);
    EGifPutImageDesc(g, 0, 0, int(w), int(h), false, nullptr);
    std::vector<GifPixelType> line(w);
    for (std::uint32_t y = 0; y < h; ++y) {
        // giflib wants a writable line, so each row is copied out of the const input.
        std::copy(indices.begin() + std::ptrdiff_t(y * w), indices.begin() + std::ptrdiff_t((y + 1) * w), line.begin());
        EGifPutLine(g, line.data(), int(w));
    }
    // Closing writes the trailer, so `out` is complete only after this. The colour map is freed
    // separately because giflib made its own copy for the screen.
    EGifCloseFile(g, &error);
    GifFreeMapObject(map);
    return out;
}

// `samples` holds raw samples in the machine's byte order, row after row with channels
// interleaved. A `bits` of 32 means float; other depths are unsigned integers.
Bytes tiff(std::uint32_t w, std::uint32_t h, int channels, int bits, const void* samples, TiffLayout layout) {
    const bool tiled = layout.tiled;
    const int photometric = layout.photometric >= 0 ? layout.photometric
                            : channels >= 3         ? PHOTOMETRIC_RGB
                                                    : PHOTOMETRIC_MINISBLACK;
    // Channels beyond this number are declared as alpha. Five channels of separated inks leave one
    // extra, as do two channels of grey; the tag below describes a single extra, so `channels`
    // should be at most one more than this.
    const int colours = photometric == PHOTOMETRIC_SEPARATED ? 4 : photometric == PHOTOMETRIC_MINISBLACK ? 1 : 3;
    const auto path = temp_path("fixture.tif");
    TIFF* t = TIFFOpen(path.c_str(), "w");
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(t, TIFFTAG_SAMPLEFORMAT, bits == 32 ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    if (layout.icc != nullptr) {
        // The tag is set through variable arguments, so the count needs exactly the 32-bit type
        // that libtiff reads back.
        TIFFSetField(t, TIFFTAG_ICCPROFILE, std::uint32_t(layout.icc->size()), layout.icc->data());
    }
    if (channels > colours) {
        const int kind = layout.associated_alpha ? EXTRASAMPLE_ASSOCALPHA : EXTRASAMPLE_UNASSALPHA;
        const std::uint16_t extra[1] = {std::uint16_t(kind)};
        TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    const std::size_t row = std::size_t(w) * std::size_t(channels) * std::size_t(bits / 8);
    const auto* bytes = static_cast<const std::uint8_t*>(samples);
    if (tiled) {
        TIFFSetField(t, TIFFTAG_TILEWIDTH, 16);
        TIFFSetField(t, TIFFTAG_TILELENGTH, 16);
        // A tile is stored at full size whatever the picture's, so the part outside the picture
        // stays zero. Only one tile is written, so a tiled picture must fit within 16 x 16.
        Bytes tile(16 * 16 * std::size_t(channels) * std::size_t(bits / 8), 0);
        const std::size_t px = std::size_t(channels) * std::size_t(bits / 8);
        // Rows sit 16 pixels apart in the tile, not `w`: for a 5-pixel row of 8-bit RGB, 15 bytes
        // are copied and the next row starts at 48.
        for (std::uint32_t y = 0; y < h; ++y) std::memcpy(tile.data() + y * 16 * px, bytes + y * row, row);
        TIFFWriteEncodedTile(t, 0, tile.data(), tmsize_t(tile.size()));
    } else {
        for (std::uint32_t y = 0; y < h; ++y) TIFFWriteScanline(t, const_cast<std::uint8_t*>(bytes + y * row), y, 0);
    }
    // Closing writes the directory and any buffered data, so the file must not be read before
    // this.
    TIFFClose(t);
    Bytes out = read_file(path);
    std::filesystem::remove(path);
    return out;
}

Bytes palette_tiff(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& indices,
                   std::uint32_t strip_rows) {
    const auto path = temp_path("fixture_palette.tif");
    TIFF* t = TIFFOpen(path.c_str(), "w");
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Sets how the rows are split: 10 rows with `strip_rows` 4 make strips of 4, 4 and 2.
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, strip_rows);
    std::vector<std::uint16_t> ramp(256);
    // Colour map entries are 16-bit, and 257 stretches 0 to 255 over the full range: 255 * 257 =
    // 65535. With the same ramp for red, green and blue, index i shows as grey level i.
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = std::uint16_t(i * 257);
    TIFFSetField(t, TIFFTAG_COLORMAP, ramp.data(), ramp.data(), ramp.data());
    for (std::uint32_t y = 0; y < h; ++y) TIFFWriteScanline(t, const_cast<std::uint8_t*>(indices.data() + y * w), y, 0);
    TIFFClose(t);
    Bytes out = read_file(path);
    std::filesystem::remove(path);
    return out;
}

Bytes exr(std::uint32_t w, std::uint32_t h, const std::vector<float>& rgba) {
    const auto path = temp_path("fixture.exr");
    {
        Imf::Header header{static_cast<int>(w), static_cast<int>(h)};
        const char* names[4] = {"R", "G", "B", "A"};
        for (const char* name : names) header.channels().insert(name, Imf::Channel(Imf::FLOAT));
        Imf::OutputFile file(path.c_str(), header);
        Imf::FrameBuffer frame;
        for (int c = 0; c < 4; ++c) {
            // Each channel starts at its own float in the first pixel and steps over whole pixels.
            // At width 4, green of pixel (2, 1) lies at 4 + 2 * 16 + 1 * 64 = byte 100.
            char* base = const_cast<char*>(reinterpret_cast<const char*>(rgba.data() + c));
            frame.insert(names[c], Imf::Slice(Imf::FLOAT, base, 4 * sizeof(float), 4 * sizeof(float) * w));
        }
        file.setFrameBuffer(frame);
        file.writePixels(int(h));
    }
    // The file object has gone out of scope by now, and its destructor has finished the file on
    // disk.
    Bytes out = read_file(path);
    std::filesystem::remove(path);
    return out;
}

Bytes exr_tiled(std::uint32_t w, std::uint32_t h, const std::vector<float>& rgba, std::uint32_t tile, int levels,
                bool round_up) {
    const auto path = temp_path("fixture_tiled.exr");
    {
        Imf::Header header{static_cast<int>(w), static_cast<int>(h)};
        const char* names[4] = {"R", "G", "B", "A"};
        for (const char* name : names) header.channels().insert(name, Imf::Channel(Imf::FLOAT));
        // `levels` is cast to the library's enum: 0 is a single level, 1 a mipmap, 2 a ripmap.
        // `round_up` decides how odd sizes are halved: a width of 5 becomes 3 when true and 2 when
        // false.
        header.setTileDescription(
            Imf::TileDescription(tile, tile, Imf::LevelMode(levels), round_up ? Imf::ROUND_UP : Imf::ROUND_DOWN));
        Imf::TiledOutputFile file(path.c_str(), header);
        Imf::FrameBuffer frame;
        for (int c = 0; c < 4; ++c) {
            char* base = const_cast<char*>(reinterpret_cast<const char*>(rgba.data() + c));
            frame.insert(names[c], Imf::Slice(Imf::FLOAT, base, 4 * sizeof(float), 4 * sizeof(float) * w));
        }
        file.setFrameBuffer(frame);
        // Every level takes its pixels from the top left of the whole picture.
        for (int ly = 0; ly < file.numYLevels(); ++ly) {
            for (int lx = 0; lx < file.numXLevels(); ++lx) {
                // A mipmap has only the levels where both numbers are equal, while a ripmap has
                // every pair.
                if (!file.isValidLevel(lx, ly)) continue;
                file.writeTiles(0, file.numXTiles(lx) - 1, 0, file.numYTiles(ly) - 1, lx, ly);
            }
        }
    }
    Bytes out = read_file(path);
    std::filesystem::remove(path);
    return out;
}

Bytes bmp24(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& rgb) {
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored in 16.
    const std::uint32_t row = (w * 3 + 3) / 4 * 4;
    Bytes b{'B', 'M'};
    // The pixels start at 54, after a 14-byte file header and a 40-byte info header.
    put32(b, 54 + row * h), put32(b, 0), put32(b, 54);
    // A positive height tells the reader that rows run from the bottom up, which the loop below
    // has to match.
    put32(b, 40), put32(b, w), put32(b, h), put16(b, 1), put16(b, 24), put32(b, 0), put32(b, row * h);
    put32(b, 2835), put32(b, 2835), put32(b, 0), put32(b, 0);
    for (std::uint32_t y = h; y-- > 0;) {  // bottom row first
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint8_t* p = rgb.data() + (y * w + x) * 3;
            // BMP stores blue, green, red, so the input order is reversed.
            b.push_back(p[2]), b.push_back(p[1]), b.push_back(p[0]);
        }
        b.resize(b.size() + (row - w * 3), 0);
    }
    return b;
}

// `rgbe` is copied as flat four-byte pixels, although the header names the run-length format. From
// width 8 up, a row starting with bytes 2, 2 and a third below 128 would be read as run-length
// coded, so test data should avoid that.
Bytes hdr(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& rgbe) {
    const std::string head =
        "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " + std::to_string(h) + " +X " + std::to_string(w) + "\n";
    Bytes b(head.begin(), head.end());
    b.insert(b.end(), rgbe.begin(), rgbe.end());
    return b;
}

Bytes png_claiming(std::uint32_t w, std::uint32_t h, std::uint8_t depth, std::uint8_t color_type) {
    // Starts from a real one-pixel grey file and rewrites its header only; the image data still
    // holds that single pixel. After the 8-byte signature and the chunk's length and type, width
    // is at 16, height at 20, depth at 24 and colour type at 25.
    Bytes file = png(1, 1, 1, false, {7});
    for (int i = 0; i < 4; ++i)
        file[16 + i] = std::uint8_t(w >> (24 - 8 * i)), file[20 + i] = std::uint8_t(h >> (24 - 8 * i));
    file[24] = depth, file[25] = color_type;
    // The checksum covers the four type bytes and 13 data bytes. It has to be renewed, or a reader
    // would refuse the file for the bad checksum before it considered the claimed size.
    const uLong crc = crc32(0, file.data() + 12, 17);
    for (int i = 0; i < 4; ++i) file[29 + i] = std::uint8_t(crc >> (24 - 8 * i));
    return file;
}

// Changes the value of an existing tag in the first directory. Numbers are read low byte first, so
// the file must be a little-endian classic TIFF.
void set_tiff_tag(Bytes& file, std::uint16_t tag, std::uint32_t value) {
    const auto u16 = [&](std::size_t at) { return std::uint32_t(file[at] | file[at + 1] << 8); };
    const std::size_t ifd = u16(4) | u16(6) << 16;
    // A directory is a two-byte entry count and then 12-byte entries, with the tag at 0, the type
    // at 2 and the value at 8.
    for (std::size_t e = ifd + 2, end = e + 12 * u16(ifd); e < end; e += 12) {
        if (u16(e) != tag) continue;
        // Type 3 is a 16-bit number; any other type has all four bytes replaced. This suits single
        // values held in the entry itself, since a longer array keeps an offset there.
        const int bytes = u16(e + 2) == 3 ? 2 : 4;
        for (int i = 0; i < bytes; ++i) file[e + 8 + i] = std::uint8_t(value >> (8 * i));
        return;
    }
    // Marks the test as failed and leaves only this function; the caller goes on with an unchanged
    // file.
    FAIL() << "no tag " << tag;
}

Bytes exif_orientation(std::uint16_t value) {
    Bytes b{'I', 'I'};
    put16(b, 42), put32(b, 8), put16(b, 1);
    // The one entry: tag 274 is orientation, type 3 a 16-bit number, count 1. The value fills half
    // of its four-byte field, so a zero follows it.
    put16(b, 274), put16(b, 3), put32(b, 1), put16(b, value), put16(b, 0);
    // A next-directory offset of zero ends the chain, making 26 bytes in all.
    put32(b, 0);
    return b;
}

}  // namespace pictures::testing
