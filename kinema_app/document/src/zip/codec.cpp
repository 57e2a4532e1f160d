#include "zip/codec.hpp"

#include <fmt/format.h>

namespace document::zip {

namespace {

tl::unexpected<ZipError> unsupported(Method method) {
    return archive_error(fmt::format("compression method {} is not supported", std::uint16_t(method)));
}

}  // namespace

ZipResult<std::unique_ptr<Encoder>> encoder_for(Method method, std::uint64_t size) {
    switch (method) {
        case Method::Stored: return std::unique_ptr<Encoder>();
        case Method::Deflate: return deflate_encoder();
        case Method::Zstd: return zstd_encoder(size);
    }
    return unsupported(method);
}

ZipResult<std::unique_ptr<Decoder>> decoder_for(Method method) {
    switch (method) {
        case Method::Stored: return std::unique_ptr<Decoder>();
        case Method::Deflate: return inflate_decoder();
        case Method::Zstd: return zstd_decoder();
    }
    return unsupported(method);
}

}  // namespace document::zip
