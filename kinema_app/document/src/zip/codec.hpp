#pragma once
// The compressed methods' streams, driven piece by piece with caller-owned buffers: an
// encoder turns an entry's bytes into its packed data, a decoder the packed data back into
// the bytes. Neither allocates by anything the data claims: the zstd decoder's window is
// capped, deflate's is fixed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "zip/zip_error.hpp"
#include "zip/zip_records.hpp"

namespace document::zip {

struct CodecStep {
    std::size_t consumed = 0;  // bytes taken from the input
    std::size_t produced = 0;  // bytes put at the start of the output
    bool ended = false;  // the stream is complete
};

class Encoder {
public:
    virtual ~Encoder() = default;
    // Takes what it can of `in` while `out` has room. With `finish`, `in` is the last of the
    // bytes, and the call is repeated (with fresh room) until the step has ended.
    virtual ZipResult<CodecStep> encode(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, bool finish) = 0;
};

class Decoder {
public:
    virtual ~Decoder() = default;
    // Decodes what it can of `in` into `out` (not empty). `last` says that no packed data
    // follows `in`. A step that neither takes nor gives anything while `in` holds the last of
    // the data means the data is cut short.
    virtual ZipResult<CodecStep> decode(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, bool last) = 0;
};

// The codec of `method`, none for a stored entry; a method without one is refused.
ZipResult<std::unique_ptr<Encoder>> encoder_for(EntryMethod method, std::uint64_t size);
ZipResult<std::unique_ptr<Decoder>> decoder_for(EntryMethod method);

// A codec made and started: `start(args...)` runs after construction, so that the
// destructor frees whatever the start got.
template <class Codec, class Interface, class... Args>
ZipResult<std::unique_ptr<Interface>> started_codec(Args... args) {
    auto codec = std::make_unique<Codec>();
    if (auto started = codec->start(args...); !started) return tl::make_unexpected(std::move(started.error()));
    return std::unique_ptr<Interface>(std::move(codec));
}

// Raw deflate (no zlib header) at level 6.
ZipResult<std::unique_ptr<Encoder>> deflate_encoder();
ZipResult<std::unique_ptr<Decoder>> inflate_decoder();
// zstd frames at level 3; `size` is the whole input's length, written into the frame.
ZipResult<std::unique_ptr<Encoder>> zstd_encoder(std::uint64_t size);
ZipResult<std::unique_ptr<Decoder>> zstd_decoder();

}  // namespace document::zip
