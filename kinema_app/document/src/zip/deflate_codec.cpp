/*
 * Adapts zlib's raw deflate and inflate streams to the Encoder and Decoder interfaces. Each step
 * points the z_stream at the caller's buffers, runs zlib once and works out the progress from the
 * counts zlib leaves behind. The stream's state lives on between steps, while the buffers are
 * attached afresh each time. The factories at the end construct a codec and start it before
 * handing it out.
 */
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "zip/codec.hpp"

namespace document::zip {

namespace {

constexpr int kLevel = 6;
// A negative value tells zlib to use raw deflate, without header or checksum; 15 stands for a 32
// KiB window.
constexpr int kRawWindowBits = -15;
constexpr int kMemoryLevel = 8;

// zlib counts its buffers in 32-bit lengths; a longer span is taken in parts.
uInt zlib_length(std::size_t length) { return uInt(std::min<std::size_t>(length, std::numeric_limits<uInt>::max())); }

// zlib leaves msg null for some failures, so the general text for the status fills in.
std::string zlib_text(const z_stream& z, int status) { return z.msg != nullptr ? z.msg : zError(status); }

// Points `z` at the buffers; returns the input length it was given.
uInt attach(z_stream& z, std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    z.next_in = const_cast<Bytef*>(in.data());  // zlib reads but does not write its input
    z.avail_in = zlib_length(in.size());
    z.next_out = out.data();
    z.avail_out = zlib_length(out.size());
    return z.avail_in;
}

// zlib counts down what remains, so progress is the length given less the rest: 100 bytes given
// with 30 left means 70 consumed. The output length must be capped just as in `attach`, or a very
// long span would give a wrong count.
CodecStep step_of(const z_stream& z, uInt given_in, std::span<std::uint8_t> out, bool ended) {
    return CodecStep{given_in - z.avail_in, zlib_length(out.size()) - z.avail_out, ended};
}

class DeflateEncoder final : public Encoder {
public:
    // Also runs when `start` failed; zlib then finds no state to free and returns an error, which
    // is ignored.
    ~DeflateEncoder() override { deflateEnd(&z_); }

    ZipResult<void> start() {
        const int status = deflateInit2(&z_, kLevel, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
        if (status != Z_OK)
            return tl::make_unexpected(ZipError::codec(fmt::format("deflate: {}", zlib_text(z_, status))));
        return {};
    }

    ZipResult<CodecStep> encode(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, bool finish) override {
        const uInt given = attach(z_, in, out);
        // When the input was too long for one zlib length, bytes remain after this part, and
        // finishing now would close the stream before them.
        const bool last_part = finish && given == in.size();
        const int status = deflate(&z_, last_part ? Z_FINISH : Z_NO_FLUSH);
        // Z_BUF_ERROR only means that no progress was possible with these buffers. It is passed on
        // as a step that took and gave nothing, and the stream can go on.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            return tl::make_unexpected(ZipError::codec(fmt::format("deflate: {}", zlib_text(z_, status))));
        }
        return step_of(z_, given, out, status == Z_STREAM_END);
    }

private:
    // Zeroed so that zlib sees null allocators and uses its own. zlib's state points back at this
    // struct, so it must not move once started; the codec is held by unique_ptr, which keeps its
    // address fixed.
    z_stream z_{};
};

class InflateDecoder final : public Decoder {
public:
    ~InflateDecoder() override { inflateEnd(&z_); }

    ZipResult<void> start() {
        const int status = inflateInit2(&z_, kRawWindowBits);
        if (status != Z_OK)
            return tl::make_unexpected(ZipError::codec(fmt::format("inflate: {}", zlib_text(z_, status))));
        return {};
    }

    ZipResult<CodecStep> decode(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, bool) override {
        const uInt given = attach(z_, in, out);
        const int status = inflate(&z_, Z_NO_FLUSH);
        // As in encoding, Z_BUF_ERROR is not damage; the caller decides from an empty step whether
        // the data was cut short.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            return tl::make_unexpected(
                ZipError::codec(fmt::format("the deflate data is damaged: {}", zlib_text(z_, status))));
        }
        return step_of(z_, given, out, status == Z_STREAM_END);
    }

private:
    z_stream z_{};
};

}  // namespace

ZipResult<std::unique_ptr<Encoder>> deflate_encoder() { return started_codec<DeflateEncoder, Encoder>(); }
ZipResult<std::unique_ptr<Decoder>> inflate_decoder() { return started_codec<InflateDecoder, Decoder>(); }

}  // namespace document::zip
