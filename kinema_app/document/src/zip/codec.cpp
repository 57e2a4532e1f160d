/*
 * Picks the encoder or decoder for an entry's compression method.
 */
#include "zip/codec.hpp"

#include <fmt/format.h>

namespace document::zip {

namespace {

tl::unexpected<ZipError> unsupported(EntryMethod method) {
    return archive_error(fmt::format("compression method {} is not supported", std::uint16_t(method)));
}

}  // namespace

ZipResult<std::unique_ptr<Encoder>> encoder_for(EntryMethod method, std::uint64_t size) {
    switch (method) {
        // A null pointer here is a success, meaning the bytes are copied as they are; callers must
        // test for it before use.
        case EntryMethod::Stored: return std::unique_ptr<Encoder>();
        case EntryMethod::Deflate: return deflate_encoder();
        case EntryMethod::Zstd: return zstd_encoder(size);
    }
    // Reached when the value matches no enumerator, as a number cast to EntryMethod may.
    return unsupported(method);
}

ZipResult<std::unique_ptr<Decoder>> decoder_for(EntryMethod method) {
    switch (method) {
        case EntryMethod::Stored: return std::unique_ptr<Decoder>();
        case EntryMethod::Deflate: return inflate_decoder();
        case EntryMethod::Zstd: return zstd_decoder();
    }
    return unsupported(method);
}

}  // namespace document::zip
