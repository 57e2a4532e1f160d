/*
 * Writes small values as JSON arrays and hashes what is written into a BLAKE3 digest. Text put
 * into a KeyHasher's writer passes piece by piece to its hasher, behind a tag that opens the
 * stream. The order of elements is part of the hashed bytes, so reordering them changes the
 * digests.
 */
#include "compositor/key_writer.hpp"

namespace compositor {

KeyHasher::KeyHasher(std::string_view tag)
    : out_([this](std::string_view piece) { hasher_.update(piece); }) {
    // The zero byte ends the tag, so that tag "ab" followed by "c" differs from "a" followed by
    // "bc"; its length is given because a plain literal would read as empty.
    hasher_.update(tag);
    hasher_.update(std::string_view("\0", 1));
}

platform::Blake3Digest KeyHasher::finish() {
    // Flushing must come first, so that text the writer still holds reaches the digest.
    out_.flush();
    return hasher_.finalize();
}

void write_rgba_json(KeyOut& out, const Rgba& color) {
    out.begin_array();
    out.number_f32(color.r);
    out.number_f32(color.g);
    out.number_f32(color.b);
    out.number_f32(color.a);
    out.end_array();
}

void write_rgb_json(KeyOut& out, const Rgb& color) {
    out.begin_array();
    out.number_f32(color.r);
    out.number_f32(color.g);
    out.number_f32(color.b);
    out.end_array();
}

void write_point_json(KeyOut& out, const Point& point) {
    out.begin_array();
    out.number_f32(point.x);
    out.number_f32(point.y);
    out.end_array();
}

void write_pair_json(KeyOut& out, double x, double y) {
    out.begin_array();
    out.number(x);
    out.number(y);
    out.end_array();
}

void write_digest_json(KeyOut& out, std::span<const std::uint8_t, 32> digest) {
    out.begin_array();
    for (const std::uint8_t byte : digest) out.unsigned_integer(byte);
    out.end_array();
}

}  // namespace compositor
