/*
 * Feeds cache keys to a hash as JSON text: what the writer emits goes straight to the hasher, and
 * colours, points and pins become arrays in a fixed order. Raw bytes can go in between the JSON,
 * so the writer is flushed before anything else touches the hasher. The text buffer passes from
 * one hasher to the next on a thread through a thread-local spare.
 */
#include "compositor/cache/key_json.hpp"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

namespace compositor::cache {

namespace {

template <class Number>
void put_numbers(KeyWriter& w, std::initializer_list<Number> values) {
    w.begin_array();
    for (const Number v : values) put(w, v);
    w.end_array();
}

// The room of the thread's last key writer, kept up to what ordinary keys fill: a long
// text quoted in one piece grows it far past that.
thread_local std::string spare_buffer;
constexpr std::size_t kMostSpareBytes = std::size_t{64} << 10;

}  // namespace

// The sink captures this, so it works only while the object stays at the address it was built at.
KeyHasher::KeyHasher() : writer_([this](std::string_view piece) { hasher_.update(piece); }, std::move(spare_buffer)) {}

KeyHasher::~KeyHasher() {
    std::string buffer = std::move(writer_).take();
    // Capacity decides, not length, as that is the memory kept alive: a buffer of at most 65536
    // bytes goes back to the thread, a larger one is freed here.
    if (buffer.capacity() <= kMostSpareBytes) spare_buffer = std::move(buffer);
}

void KeyHasher::raw(std::string_view bytes) {
    // Text still held by the writer must be hashed first, or these bytes would overtake JSON
    // written before them.
    writer_.flush();
    hasher_.update(bytes);
}

platform::Blake3Digest KeyHasher::finalize() {
    writer_.flush();
    return hasher_.finalize();
}

void put(KeyWriter& w, const Rgba& color) { put_numbers(w, {color.r, color.g, color.b, color.a}); }

void put(KeyWriter& w, const Rgb& color) { put_numbers(w, {color.r, color.g, color.b}); }

void put(KeyWriter& w, const Point& p) { put_numbers(w, {p.x, p.y}); }

void put(KeyWriter& w, const raster_core::adjust::CurvePoint& p) { put_numbers(w, {p.x, p.y}); }

void put(KeyWriter& w, const animation::Vec2& p) { put_numbers(w, {p.x, p.y}); }

void put(KeyWriter& w, const ops::PuppetPin& pin) {
    w.begin_array();
    put(w, pin.rest);
    put(w, pin.current);
    w.end_array();
}

void put(KeyWriter& w, const ColorWidth& value) {
    w.begin_array();
    put(w, value.color);
    put(w, value.width);
    w.end_array();
}

void put(KeyWriter& w, model::scene::Align align) {
    constexpr std::string_view words[] = {"left", "center", "right"};
    // The word is chosen by the enumerator's number, so reordering the enum changes the text and
    // the hash; the remainder keeps the index inside the table.
    w.string(words[static_cast<std::size_t>(align) % 3]);
}

void put(KeyWriter& w, model::scene::Direction direction) {
    constexpr std::string_view words[] = {"left", "right", "up", "down"};
    w.string(words[static_cast<std::size_t>(direction) % 4]);
}

// Leaves the object open: the caller adds its fields and then ends it, as write_effect_op_json
// does.
void begin_kind(KeyWriter& w, std::string_view kind) {
    w.begin_object();
    w.key("kind").string(kind);
}

}  // namespace compositor::cache
