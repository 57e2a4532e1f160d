// OpenEXR through the OpenEXR 3 library, read from memory into 32-bit float RGB(A) on the
// library's threads. The library's exceptions stay inside this file.

#include <algorithm>
#include <cstring>
#include <thread>

#include <ImfChannelList.h>
#include <ImfCompression.h>
#include <ImfFrameBuffer.h>
#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfInputFile.h>
#include <ImfThreading.h>
#include <ImfVersion.h>

#include "image_decoder.hpp"

namespace pictures {

namespace {

constexpr char kEndOfFile[] = "unexpected end of file";

class MemoryStream final : public Imf::IStream {
public:
    explicit MemoryStream(std::span<const std::uint8_t> bytes) : Imf::IStream("memory"), bytes_(bytes) {}

    bool isMemoryMapped() const override { return true; }
    char* readMemoryMapped(int n) override {
        char* at = const_cast<char*>(reinterpret_cast<const char*>(bytes_.data() + take(n)));
        return at;
    }
    bool read(char c[], int n) override {
        std::memcpy(c, bytes_.data() + take(n), std::size_t(n));
        return at_ < bytes_.size();
    }
    std::uint64_t tellg() override { return at_; }
    void seekg(std::uint64_t pos) override { at_ = pos; }

private:
    std::uint64_t take(int n) {
        if (n < 0 || at_ > bytes_.size() || bytes_.size() - at_ < std::uint64_t(n)) {
            throw std::runtime_error(kEndOfFile);
        }
        const std::uint64_t start = at_;
        at_ += std::uint64_t(n);
        return start;
    }

    std::span<const std::uint8_t> bytes_;
    std::uint64_t at_ = 0;
};

CodecError failed(const char* what) { return {CodecError::Kind::Decoding, what}; }

// Blocks of lines decode on the library's pool of threads, sized to the machine once
// unless the program has sized it already; each block lands in its own rows, so the
// picture is the same whatever the count.
int decoding_threads() {
    static const int threads = [] {
        if (Imf::globalThreadCount() == 0) {
            Imf::setGlobalThreadCount(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
        }
        return Imf::globalThreadCount();
    }();
    return threads;
}

std::uint64_t lines_per_chunk(Imf::Compression compression) {
    switch (compression) {
        case Imf::NO_COMPRESSION:
        case Imf::RLE_COMPRESSION:
        case Imf::ZIPS_COMPRESSION: return 1;
        case Imf::ZIP_COMPRESSION:
        case Imf::PXR24_COMPRESSION: return 16;
        case Imf::DWAB_COMPRESSION: return 256;
        default: return 32;
    }
}

struct WindowSize {
    std::uint64_t width, height;
};

WindowSize window_size(const Imath::Box2i& window) {
    return {std::uint64_t(std::int64_t(window.max.x) - window.min.x + 1),
            std::uint64_t(std::int64_t(window.max.y) - window.min.y + 1)};
}

std::uint64_t divided_up(std::uint64_t n, std::uint64_t by) { return (n + by - 1) / by; }

// One side of a level of tiles, halved once per level down to one pixel.
std::uint64_t level_side(std::uint64_t size, unsigned level, const Imf::TileDescription& tile) {
    const std::uint64_t side = tile.roundingMode == Imf::ROUND_UP ? divided_up(size, 1ull << level) : size >> level;
    return std::max<std::uint64_t>(side, 1);
}

// Tiles along one side in all its levels of a rip map.
std::uint64_t ripmap_tiles(std::uint64_t size, std::uint64_t tile_size, const Imf::TileDescription& tile) {
    std::uint64_t tiles = 0;
    for (unsigned level = 0; level == 0 || level_side(size, level - 1, tile) > 1; ++level) {
        tiles += divided_up(level_side(size, level, tile), tile_size);
    }
    return tiles;
}

// The chunks of the picture's part: blocks of lines, or tiles of every level.
std::uint64_t chunk_count(const Imf::Header& header) {
    const WindowSize size = window_size(header.dataWindow());
    if (!header.hasTileDescription()) return divided_up(size.height, lines_per_chunk(header.compression()));
    const Imf::TileDescription& tile = header.tileDescription();
    const std::uint64_t tile_w = std::max(1u, tile.xSize), tile_h = std::max(1u, tile.ySize);
    if (tile.mode == Imf::RIPMAP_LEVELS)
        return ripmap_tiles(size.width, tile_w, tile) * ripmap_tiles(size.height, tile_h, tile);
    // A mip map halves both sides together until the longer is one pixel.
    const std::uint64_t longer = std::max(size.width, size.height);
    std::uint64_t tiles = 0;
    for (unsigned level = 0; level == 0 || (tile.mode == Imf::MIPMAP_LEVELS && level_side(longer, level - 1, tile) > 1);
         ++level) {
        tiles += divided_up(level_side(size.width, level, tile), tile_w) *
                 divided_up(level_side(size.height, level, tile), tile_h);
    }
    return tiles;
}

// Every chunk named in the offset table at `table` starts after the table and ends inside
// the file, so that no rows are made for data that are not there.
bool chunks_inside_file(std::span<const std::uint8_t> bytes, std::uint64_t table, const Imf::Header& header,
                        bool multipart) {
    const std::uint64_t file = bytes.size(), count = chunk_count(header);
    if (table > file || count > (file - table) / 8) return false;
    const std::uint64_t first = table + count * 8;
    // Before a chunk's length: its part, then its tile's place or its first line.
    const std::uint64_t before = (multipart ? 4 : 0) + (header.hasTileDescription() ? 16 : 4);
    for (std::uint64_t c = 0; c < count; ++c) {
        const std::uint64_t at = little_endian_at(bytes, table + c * 8, 8);
        if (at < first || at > file || file - at < before + 4) return false;
        if (little_endian_at(bytes, at + before, 4) > file - at - before - 4) return false;
    }
    return true;
}

// Moves past the headers of the other parts and the empty one that ends them.
void skip_other_headers(MemoryStream& stream, std::span<const std::uint8_t> bytes, int version) {
    while (stream.tellg() < bytes.size() && bytes[stream.tellg()] != 0) {
        Imf::Header other;
        other.readFrom(stream, version);
    }
    stream.seekg(stream.tellg() + 1);
}

// Lines of one block, or of one row of tiles. A band is one of them for each thread: the
// chunks were all found inside the file, so each band's rows are about to be filled.
std::uint64_t lines_per_band(const Imf::Header& header) {
    if (header.hasTileDescription()) return std::max(1u, header.tileDescription().ySize);
    return lines_per_chunk(header.compression());
}

// Decoded bytes of one block of lines, or of one tile.
std::uint64_t chunk_bytes(const Imf::Header& header) {
    const auto [width, height] = window_size(header.dataWindow());
    std::uint64_t pixel = 0;
    for (auto c = header.channels().begin(); c != header.channels().end(); ++c) {
        pixel += c.channel().type == Imf::HALF ? 2 : 4;
    }
    if (header.hasTileDescription()) {
        const Imf::TileDescription& tile = header.tileDescription();
        return std::min<std::uint64_t>(tile.xSize, width) * std::min<std::uint64_t>(tile.ySize, height) * pixel;
    }
    return width * std::min(lines_per_chunk(header.compression()), height) * pixel;
}

// Each decoding thread holds two chunk buffers, each with the decoder's working copy.
constexpr std::uint64_t kChunkCopiesPerThread = 4;

class ExrDecoder final : public ImageDecoder {
public:
    ExrDecoder(std::unique_ptr<MemoryStream> stream, std::unique_ptr<Imf::InputFile> file, std::uint64_t scratch,
               std::uint64_t band)
        : stream_(std::move(stream)), file_(std::move(file)), scratch_(scratch), band_(band) {
        const WindowSize size = window_size(file_->header().dataWindow());
        width_ = size.width, height_ = size.height;
        const Imf::ChannelList& channels = file_->header().channels();
        alpha_ = channels.findChannel("A") != nullptr;
        luminance_ = channels.findChannel("R") == nullptr && channels.findChannel("Y") != nullptr;
    }

    std::uint64_t width() const override { return width_; }
    std::uint64_t height() const override { return height_; }
    ColorType color_type() const override { return alpha_ ? ColorType::Rgba32F : ColorType::Rgb32F; }
    std::uint64_t scratch_bytes() const override { return scratch_; }

    // A band of blocks at a time, so that rows are made only as the file fills them.
    tl::expected<void, CodecError> decode(SampleRows& rows) override {
        float* out = rows.rows<float>(0, 0);
        const std::size_t channels = alpha_ ? 4 : 3;
        const Imath::Box2i& dw = file_->header().dataWindow();
        const std::size_t x_stride = channels * sizeof(float), y_stride = x_stride * width_;
        Imf::FrameBuffer frame;
        static constexpr const char* kNames[4] = {"R", "G", "B", "A"};
        for (std::size_t c = 0; c < channels; ++c) {
            const char* name = luminance_ && c < 3 ? "Y" : kNames[c];
            if (luminance_ && c > 0 && c < 3) continue;
            frame.insert(name, Imf::Slice::Make(Imf::FLOAT, out + c, dw, x_stride, y_stride, 1, 1, c == 3 ? 1.0 : 0.0));
        }
        try {
            file_->setFrameBuffer(frame);
            for (std::uint64_t y = 0; y < height_; y += band_) {
                const std::uint64_t count = std::min(band_, height_ - y);
                rows.rows<float>(y, count);
                file_->readPixels(dw.min.y + int(y), dw.min.y + int(y + count - 1));
            }
        } catch (const std::exception& e) {
            return tl::unexpected(failed(e.what()));
        }
        if (luminance_) {
            const std::size_t count = rows.row_samples() * rows.height();
            for (std::size_t i = 0; i < count; i += channels) out[i + 1] = out[i + 2] = out[i];
        }
        return {};
    }

private:
    std::unique_ptr<MemoryStream> stream_;
    std::unique_ptr<Imf::InputFile> file_;
    std::uint64_t scratch_ = 0, band_ = 1;
    std::uint64_t width_ = 0, height_ = 0;
    bool alpha_ = false, luminance_ = false;
};

}  // namespace

DecoderResult make_exr_decoder(std::span<const std::uint8_t> bytes, const DecoderLimits& limits) {
    try {
        auto stream = std::make_unique<MemoryStream>(bytes);
        // The header alone first: it sizes the picture and the threads' buffers, which the
        // file opened below allocates at once.
        char start[8];
        stream->read(start, 8);
        if (!Imf::isImfMagic(start)) return tl::unexpected(failed("not an OpenEXR file"));
        int version = 0;
        for (int i = 0; i < 4; ++i) version |= int(std::uint8_t(start[4 + i])) << (8 * i);
        Imf::Header header;
        header.readFrom(*stream, version);
        const Imath::Box2i& window = header.dataWindow();
        if (window.max.x < window.min.x || window.max.y < window.min.y) {
            return tl::unexpected(failed("the data window is empty"));
        }
        const auto [width, height] = window_size(window);
        if (auto fits = check_decoder_size(width, height, 16, limits); !fits) return tl::unexpected(fits.error());
        if (Imf::isMultiPart(version)) skip_other_headers(*stream, bytes, version);
        if (!chunks_inside_file(bytes, stream->tellg(), header, Imf::isMultiPart(version))) {
            return tl::unexpected(failed(kEndOfFile));
        }
        // As many threads as the pool has, and as fit under the limit beside the picture.
        const std::uint64_t per_thread = kChunkCopiesPerThread * std::max<std::uint64_t>(chunk_bytes(header), 1);
        const std::uint64_t room = limits.max_alloc - std::min(limits.max_alloc, width * height * 16);
        const int threads = static_cast<int>(std::min<std::uint64_t>(decoding_threads(), room / per_thread));
        stream->seekg(0);
        auto file = std::make_unique<Imf::InputFile>(*stream, threads);
        const std::uint64_t scratch = std::uint64_t(std::max(threads, 1)) * per_thread;
        auto decoder = std::make_unique<ExrDecoder>(std::move(stream), std::move(file), scratch,
                                                    lines_per_band(header) * std::uint64_t(std::max(threads, 1)));
        if (auto fits = check_decoder_size(decoder->width(), decoder->height(), 16, limits); !fits) {
            return tl::unexpected(fits.error());
        }
        return decoder;
    } catch (const std::exception& e) {
        return tl::unexpected(failed(e.what()));
    }
}

}  // namespace pictures
