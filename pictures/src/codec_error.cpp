/*
 * Sorts a codec failure into the error kinds callers handle: writing, size limits and unsupported
 * input keep their own kind, and every other kind counts as damaged data.
 */
#include "pictures/codec_error.hpp"

namespace pictures {

PictureError picture_error_from_codec(const CodecError& error) {
    switch (error.kind) {
        case CodecError::Kind::Encoding: return {PictureError::Write{error.description}};
        case CodecError::Kind::Limits: return {PictureError::TooLarge{too_large::kDecoderLimits}};
        case CodecError::Kind::Unsupported: return {PictureError::Unsupported{}};
        default: return {PictureError::Damaged{error.description}};
    }
}

}  // namespace pictures
