#pragma once
// The canonical compact JSON that render-cache keys hash: one key order per record, one
// number form, no whitespace, written through the streaming JSON writer. Nothing can fail.
//
// Value forms: a 32-bit float in the shortest form that reads back to it ("1.0", "0.1",
// "1e-7", "-0.0"), a 64-bit float likewise with plain decimals for exponents -5..15, and
// "null" for NaN and the infinities; unsigned integers in decimal; colours, points and
// digests as arrays of those.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "animation/values.hpp"
#include "compositor/effect_op.hpp"
#include "compositor/op_values.hpp"
#include "compositor/render_graph.hpp"
#include "platform/blake3.hpp"
#include "platform/json_writer.hpp"

namespace compositor::cache {

using KeyWriter = platform::json::Writer;

// Key text hashed as it is written: the writer hands its text to a BLAKE3 hasher piece
// by piece. Keys are made at every cache look-up, so the writer's buffer is kept for the
// thread's next key and making one allocates nothing.
class KeyHasher {
public:
    KeyHasher();
    ~KeyHasher();
    KeyHasher(const KeyHasher&) = delete;
    KeyHasher& operator=(const KeyHasher&) = delete;

    KeyWriter& writer() { return writer_; }
    // Bytes outside the JSON text (a tag and its zero byte), after what is written so far.
    void raw(std::string_view bytes);
    platform::Blake3Digest finalize();

private:
    platform::Blake3Hasher hasher_;
    KeyWriter writer_;
};

// The key form of one value. Floats and doubles in their number forms, a colour as
// [r,g,b,a] or [r,g,b], a point as [x,y] (a double one too), a colour with a width as
// [[r,g,b,a],width], alignments and directions as their words, lists and digests as
// arrays of their items, an absent value as null.
inline void put(KeyWriter& w, float v) { w.float32(v); }
inline void put(KeyWriter& w, double v) { w.number(v); }
inline void put(KeyWriter& w, bool v) { w.boolean(v); }
inline void put(KeyWriter& w, std::uint8_t v) { w.integer(v); }
inline void put(KeyWriter& w, std::uint32_t v) { w.integer(v); }
void put(KeyWriter& w, const Rgba& color);
void put(KeyWriter& w, const Rgb& color);
void put(KeyWriter& w, const Point& p);
void put(KeyWriter& w, const raster_core::adjust::CurvePoint& p);
void put(KeyWriter& w, const animation::Vec2& p);
void put(KeyWriter& w, const ops::PuppetPin& pin);  // [rest, current]
void put(KeyWriter& w, const ColorWidth& value);
void put(KeyWriter& w, model::scene::Align align);
void put(KeyWriter& w, model::scene::Direction direction);

template <class T>
void put(KeyWriter& w, const std::optional<T>& value);
template <class T>
void put(KeyWriter& w, std::span<const T> items);
template <class T>
void put(KeyWriter& w, const std::vector<T>& items);
template <class T, std::size_t N>
void put(KeyWriter& w, const std::array<T, N>& items);

template <class T>
void put(KeyWriter& w, const std::optional<T>& value) {
    if (value) {
        put(w, *value);
    } else {
        w.null();
    }
}

template <class T>
void put(KeyWriter& w, std::span<const T> items) {
    w.begin_array();
    for (const T& item : items) put(w, item);
    w.end_array();
}

template <class T>
void put(KeyWriter& w, const std::vector<T>& items) {
    put(w, std::span<const T>(items));
}

template <class T, std::size_t N>
void put(KeyWriter& w, const std::array<T, N>& items) {
    put(w, std::span<const T>(items));
}

// {"kind":"<kind>" — the kind counts as the object's first field.
void begin_kind(KeyWriter& w, std::string_view kind);

// The whole object of one effect operation: its kind word, then its fields in their key
// order. A colour look-up table enters by its digest only.
void write_effect_op_json(const EffectOp& op, KeyWriter& w);

}  // namespace compositor::cache
