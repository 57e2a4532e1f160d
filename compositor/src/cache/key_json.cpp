#include "compositor/cache/key_json.hpp"

#include <charconv>
#include <cmath>
#include <initializer_list>

#include "platform/number_text.hpp"

namespace compositor::cache {

namespace {

template <class Float>
void write_number(Float value, KeySink& sink) {
    if (!std::isfinite(value)) {
        sink.write("null");
        return;
    }
    sink.write(platform::json_number_text(value).view());
}

template <class Float>
void write_numbers(std::initializer_list<Float> values, KeySink& sink) {
    key_json_write_array(sink, values.size(), [&](std::size_t i) { write_number(values.begin()[i], sink); });
}

void write_quoted(std::string_view word, KeySink& sink) {
    sink.write("\"");
    sink.write(word);
    sink.write("\"");
}

}  // namespace

void key_json_write_f32(float value, KeySink& sink) { write_number(value, sink); }

void key_json_write_f64(double value, KeySink& sink) { write_number(value, sink); }

void key_json_write_u64(std::uint64_t value, KeySink& sink) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    sink.write(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void key_json_write_color(const Rgba& color, KeySink& sink) {
    write_numbers({color.r, color.g, color.b, color.a}, sink);
}

void key_json_write_rgb(const Rgb& color, KeySink& sink) { write_numbers({color.r, color.g, color.b}, sink); }

void key_json_write_f32_pair(KeySink& sink, float x, float y) { write_numbers({x, y}, sink); }

void write_digest_json(const platform::Blake3Digest& digest, KeySink& sink) {
    key_json_write_array(sink, digest.size(), [&](std::size_t i) { key_json_write_u64(digest[i], sink); });
}

KeyJsonObject KeyJsonObject::open(KeySink& sink) {
    sink.write("{");
    return KeyJsonObject(sink, true);
}

KeyJsonObject KeyJsonObject::open_kind(KeySink& sink, std::string_view kind) {
    KeyJsonObject object = open(sink);
    object.put_kind(kind);
    return object;
}

KeySink& KeyJsonObject::key(std::string_view key) {
    if (!first_) sink_->write(",");
    first_ = false;
    write_quoted(key, *sink_);
    sink_->write(":");
    return *sink_;
}

void KeyJsonObject::put_f32(std::string_view k, float value) { key_json_write_f32(value, key(k)); }

void KeyJsonObject::put_f64(std::string_view k, double value) { key_json_write_f64(value, key(k)); }

void KeyJsonObject::put_u32(std::string_view k, std::uint32_t value) { key_json_write_u64(value, key(k)); }

void KeyJsonObject::put_bool(std::string_view k, bool value) { key(k).write(value ? "true" : "false"); }

void KeyJsonObject::put_word(std::string_view k, std::string_view word) { write_quoted(word, key(k)); }

void KeyJsonObject::put_null(std::string_view k) { key(k).write("null"); }

void KeyJsonObject::put_color(std::string_view k, const Rgba& color) { key_json_write_color(color, key(k)); }

void KeyJsonObject::put_rgb(std::string_view k, const Rgb& color) { key_json_write_rgb(color, key(k)); }

void KeyJsonObject::put_f32_pair(std::string_view k, float x, float y) { key_json_write_f32_pair(key(k), x, y); }

void KeyJsonObject::put_vec2(std::string_view k, double x, double y) { write_numbers({x, y}, key(k)); }

void KeyJsonObject::put_align(model::scene::Align align) {
    constexpr std::string_view words[] = {"left", "center", "right"};
    put_word("align", words[static_cast<std::size_t>(align) % 3]);
}

void write_direction_json(KeyJsonObject& object, model::scene::Direction direction) {
    constexpr std::string_view words[] = {"left", "right", "up", "down"};
    object.put_word("direction", words[static_cast<std::size_t>(direction) % 4]);
}

void KeyJsonObject::put_box_width(std::optional<double> width) {
    if (width) put_f64("box_width", *width);
    else put_null("box_width");
}

void KeyJsonObject::put_color_width(std::string_view k, const std::optional<ColorWidth>& value) {
    if (!value) {
        put_null(k);
        return;
    }
    KeySink& sink = key(k);
    sink.write("[");
    key_json_write_color(value->color, sink);
    sink.write(",");
    key_json_write_f32(value->width, sink);
    sink.write("]");
}

void KeyJsonObject::put_visible_chars(std::uint64_t count) { key_json_write_u64(count, key("visible_chars")); }

void KeyJsonObject::close() { sink_->write("}"); }

}  // namespace compositor::cache
