#pragma once
// The text of a render-cache key, streamed into a BLAKE3 hasher as it is written: the
// key's tag, one zero byte, then compact JSON of what is drawn. The text itself is never
// kept. Objects list their keys in a fixed order; numbers are printed at their field's
// width (32 or 64 bits), and values that are not finite as null.

#include <cstdint>
#include <span>
#include <string_view>

#include "compositor/op_values.hpp"
#include "platform/blake3.hpp"
#include "platform/json_writer.hpp"

namespace compositor {

using KeyOut = platform::json::Writer;

class KeyHasher {
public:
    explicit KeyHasher(std::string_view tag);
    KeyHasher(const KeyHasher&) = delete;
    KeyHasher& operator=(const KeyHasher&) = delete;

    KeyOut& out() { return out_; }
    // The digest of everything written; the hasher is done.
    platform::Blake3Digest finish();

private:
    platform::Blake3Hasher hasher_;
    KeyOut out_;
};

// [r,g,b,a] and [r,g,b], 32-bit channels.
void write_rgba_json(KeyOut& out, const Rgba& color);
void write_rgb_json(KeyOut& out, const Rgb& color);
// [x,y] at 32 and at 64 bits.
void write_point_json(KeyOut& out, const Point& point);
void write_pair_json(KeyOut& out, double x, double y);
// A 32-byte digest as the array of its bytes, [12,0,255,...].
void write_digest_json(KeyOut& out, std::span<const std::uint8_t, 32> digest);

}  // namespace compositor
