/*
 * Compresses and unpacks zstd data piece by piece behind the Encoder and Decoder interfaces. The
 * two factories at the end go through started_codec, and start has to succeed before the first
 * encode or decode, since it creates the context that both work on. Each step reports how much
 * input it took and how much output it filled, so the caller can offer the rest again.
 */
#include <zstd.h>

#include <string>

#include <fmt/format.h>

#include "zip/codec.hpp"

namespace document::zip {

namespace {

constexpr int kLevel = 3;
// 8 MiB, the largest window of the levels up to 19; a frame that asks for more is refused
// rather than given the memory.
constexpr int kWindowLogMax = 23;

tl::unexpected<ZipError> zstd_error(std::string_view what, std::size_t code) {
    return tl::make_unexpected(ZipError::codec(fmt::format("{}: {}", what, ZSTD_getErrorName(code))));
}

class ZstdEncoder final : public Encoder {
public:
    ~ZstdEncoder() override { ZSTD_freeCCtx(context_); }

    ZipResult<void> start(std::uint64_t size) {
        context_ = ZSTD_createCCtx();
        if (context_ == nullptr) return tl::make_unexpected(ZipError::codec("zstd: out of memory"));
        if (const std::size_t code = ZSTD_CCtx_setParameter(context_, ZSTD_c_compressionLevel, kLevel);
            ZSTD_isError(code)) {
            return zstd_error("zstd", code);
        }
        // zstd holds the stream to this size: ending the frame after a different number of bytes
        // is an error, so the caller must know the exact length beforehand.
        if (const std::size_t code = ZSTD_CCtx_setPledgedSrcSize(context_, size); ZSTD_isError(code)) {
            return zstd_error("zstd", code);
        }
        return {};
    }

    ZipResult<CodecStep> encode(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, bool finish) override {
        ZSTD_inBuffer input{in.data(), in.size(), 0};
        ZSTD_outBuffer output{out.data(), out.size(), 0};
        // With ZSTD_e_end the result is the number of bytes still to be flushed, so 0 means the
        // frame is complete. With ZSTD_e_continue a 0 says nothing about the end, hence the test
        // of finish below.
        const std::size_t left = ZSTD_compressStream2(context_, &output, &input, finish ? ZSTD_e_end : ZSTD_e_continue);
        if (ZSTD_isError(left)) return zstd_error("zstd", left);
        return CodecStep{input.pos, output.pos, finish && left == 0};
    }

private:
    ZSTD_CCtx* context_ = nullptr;
};

class ZstdDecoder final : public Decoder {
public:
    ~ZstdDecoder() override { ZSTD_freeDCtx(context_); }

    ZipResult<void> start() {
        context_ = ZSTD_createDCtx();
        if (context_ == nullptr) return tl::make_unexpected(ZipError::codec("zstd: out of memory"));
        if (const std::size_t code = ZSTD_DCtx_setParameter(context_, ZSTD_d_windowLogMax, kWindowLogMax);
            ZSTD_isError(code)) {
            return zstd_error("zstd", code);
        }
        return {};
    }

    // A frame that ends is followed by the next one while packed data remains.
    ZipResult<CodecStep> decode(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, bool last) override {
        ZSTD_inBuffer input{in.data(), in.size(), 0};
        ZSTD_outBuffer output{out.data(), out.size(), 0};
        const std::size_t hint = ZSTD_decompressStream(context_, &output, &input);
        if (ZSTD_isError(hint)) return zstd_error("the zstd data is damaged", hint);
        // A hint of 0 marks the end of one frame, not of the data. If a frame ends at byte 20 of a
        // 50-byte last piece, the step is not done and the other 30 bytes start the next frame.
        return CodecStep{input.pos, output.pos, hint == 0 && last && input.pos == in.size()};
    }

private:
    ZSTD_DCtx* context_ = nullptr;
};

}  // namespace

ZipResult<std::unique_ptr<Encoder>> zstd_encoder(std::uint64_t size) {
    return started_codec<ZstdEncoder, Encoder>(size);
}

ZipResult<std::unique_ptr<Decoder>> zstd_decoder() { return started_codec<ZstdDecoder, Decoder>(); }

}  // namespace document::zip
