#pragma once
// The canonical compact JSON that render-cache keys hash: one key order per record, one
// number form, no whitespace. Pieces go straight to a sink as they are made; nothing is
// allocated and nothing can fail.
//
// Value forms: a 32-bit float in the shortest form that reads back to it ("1.0", "0.1",
// "1e-7", "-0.0"), a 64-bit float likewise with plain decimals for exponents -5..15, and
// "null" for NaN and the infinities; unsigned integers in decimal; colours, points and
// digests as arrays of those.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "compositor/effect_op.hpp"
#include "compositor/op_values.hpp"
#include "compositor/render_graph.hpp"
#include "platform/blake3.hpp"

namespace compositor::cache {

// Where key text goes.
class KeySink {
public:
    virtual void write(std::string_view text) = 0;

protected:
    ~KeySink() = default;
};

// Feeds the text to a BLAKE3 hasher.
class HashSink final : public KeySink {
public:
    void write(std::string_view text) override { hasher_.update(text); }
    platform::Blake3Digest finalize() const { return hasher_.finalize(); }

private:
    platform::Blake3Hasher hasher_;
};

void key_json_write_f32(float value, KeySink& sink);
void key_json_write_f64(double value, KeySink& sink);
void key_json_write_u64(std::uint64_t value, KeySink& sink);
void key_json_write_color(const Rgba& color, KeySink& sink);
void key_json_write_rgb(const Rgb& color, KeySink& sink);
void key_json_write_f32_pair(KeySink& sink, float x, float y);
// "[" then `write_item(i)` for each i below n, separated by ",", then "]".
template <class WriteItem>
void key_json_write_array(KeySink& sink, std::size_t n, const WriteItem& write_item) {
    sink.write("[");
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) sink.write(",");
        write_item(i);
    }
    sink.write("]");
}
// "[" then each (x, y) pair of 32-bit floats separated by "," then "]".
template <class P>
void key_json_write_f32_list(std::span<const P> points, KeySink& sink) {
    key_json_write_array(sink, points.size(),
                         [&](std::size_t i) { key_json_write_f32_pair(sink, points[i].x, points[i].y); });
}
// "[" and the 32 bytes in decimal separated by "," and "]".
void write_digest_json(const platform::Blake3Digest& digest, KeySink& sink);

// One object being written. Each keyed writer puts "," before its key unless it is the
// object's first field; `close` writes "}".
class KeyJsonObject {
public:
    // "{"
    static KeyJsonObject open(KeySink& sink);
    // {"kind":"<kind>" — the kind counts as the first field.
    static KeyJsonObject open_kind(KeySink& sink, std::string_view kind);

    void put_kind(std::string_view kind) { put_word("kind", kind); }
    void put_f32(std::string_view key, float value);
    void put_f64(std::string_view key, double value);
    void put_u32(std::string_view key, std::uint32_t value);
    void put_bool(std::string_view key, bool value);
    void put_word(std::string_view key, std::string_view word);
    void put_null(std::string_view key);
    void put_color(std::string_view key, const Rgba& color);
    void put_rgb(std::string_view key, const Rgb& color);
    void put_f32_pair(std::string_view key, float x, float y);
    void put_vec2(std::string_view key, double x, double y);
    void put_radial(bool radial) { put_bool("radial", radial); }
    void put_align(model::scene::Align align);
    void put_box_width(std::optional<double> width);
    void put_color_width(std::string_view key, const std::optional<ColorWidth>& value);
    void put_visible_chars(std::uint64_t count);
    // Writes the separator and the key; the caller writes the value into the sink.
    KeySink& key(std::string_view key);
    void close();

private:
    KeyJsonObject(KeySink& sink, bool first) : sink_(&sink), first_(first) {}

    KeySink* sink_;
    bool first_;
};

// The transition direction's word under "direction".
void write_direction_json(KeyJsonObject& object, model::scene::Direction direction);

// The whole object of one effect operation: its kind word, then its fields in their key
// order. A colour look-up table enters by its digest only.
void write_effect_op_json(const EffectOp& op, KeySink& sink);

}  // namespace compositor::cache
