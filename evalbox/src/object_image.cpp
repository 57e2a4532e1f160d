/*
 * Copies the raw storage of an engine object and later tells whether the live object still equals
 * that copy. `take` fills the image, and `matches` rereads the live layout and compares it part by
 * part. `set_number`, `set_item` and `restore` write through the pointers in `live_`, so the
 * layout must have been read since the object's storage last moved. The two setters change object
 * and image together, which keeps them equal; `restore` copies from image to object only.
 */
#include "object_image.hpp"

#include <algorithm>
#include <cstring>

namespace evalbox {
namespace {

const unsigned char* bytes(const void* p) { return static_cast<const unsigned char*>(p); }

// Most parts are a few words, compared here without a call; an empty one has no storage,
// which memcmp must not be given.
bool same_bytes(const void* a, const void* b, std::size_t n) {
    if (n > 128) return std::memcmp(a, b, n) == 0;
    const unsigned char* x = bytes(a);
    const unsigned char* y = bytes(b);
    // Differences are gathered without branching: 20 bytes are compared as two words and four
    // single bytes.
    std::uint64_t diff = 0;
    for (; n >= 8; n -= 8, x += 8, y += 8) {
        std::uint64_t u, v;
        std::memcpy(&u, x, 8);
        std::memcpy(&v, y, 8);
        diff |= u ^ v;
    }
    for (; n > 0; --n) diff |= static_cast<std::uint64_t>(*x++ ^ *y++);
    return diff == 0;
}

// The reference count takes part only when the image was captured with `identity`; otherwise new
// references to the object go unnoticed.
bool same_header(const evalbox_layout& now, const evalbox_layout& then, bool identity) {
    return now.flags == then.flags && now.prototype == then.prototype && now.item_count == then.item_count &&
           now.length == then.length && now.length_fixed == then.length_fixed &&
           (!identity || now.references == then.references);
}

}  // namespace

void ObjectImage::reread(duk_context* ctx) const { evalbox_layout_of(ctx, object_, &live_); }

void ObjectImage::capture(duk_context* ctx, void* object, bool identity) { take(ctx, object, identity, false); }

void ObjectImage::capture_table(duk_context* ctx, void* object) { take(ctx, object, false, true); }

void ObjectImage::take(duk_context* ctx, void* object, bool identity, bool whole_table) {
    object_ = object;
    identity_ = identity;
    whole_table_ = whole_table;
    // Normalizing comes before the layout is read, so the image describes the object in its
    // normalized form.
    evalbox_normalize(ctx, object);
    reread(ctx);
    layout_ = live_;
    const auto* keys = static_cast<const void* const*>(layout_.keys);
    // Entries deleted at the end are gone for a script; the engine drops them when it
    // next makes room.
    std::size_t n = layout_.entries;
    while (n > 0 && !keys[n - 1] && !whole_table_) --n;
    // With five entries whose last two keys are null, three are kept; a null key between live ones
    // stays, because entries are compared by position. A whole table keeps all five.
    keys_.assign(keys, keys + n);
    values_.assign(bytes(layout_.values), bytes(layout_.values) + n * evalbox_value_size);
    attributes_.assign(layout_.attributes, layout_.attributes + n);
    items_.assign(bytes(layout_.items), bytes(layout_.items) + layout_.item_count * evalbox_item_size);
}

// Accepts the present reference count as the expected one and leaves the copied contents as they
// were.
void ObjectImage::recount(duk_context* ctx) {
    reread(ctx);
    layout_.references = live_.references;
}

bool ObjectImage::has_accessor() const {
    auto accessor = [](unsigned char a) { return (a & evalbox_accessor) != 0; };
    return std::any_of(attributes_.begin(), attributes_.end(), accessor);
}

// True for an extensible plain array with no named entries, whose length equals its item count and
// whose items are all numbers. An empty array of that kind qualifies too.
bool ObjectImage::number_array() const {
    if (layout_.shape != evalbox_plain_array || !layout_.extensible || layout_.length_fixed || !keys_.empty() ||
        layout_.length != layout_.item_count) {
        return false;
    }
    for (std::size_t i = 0; i < layout_.item_count; ++i) {
        if (!evalbox_value_is_number(items_.data() + i * evalbox_item_size)) return false;
    }
    return true;
}

// Keys are compared as pointers, not as text, so `key` must be the engine's own string pointer.
std::optional<std::uint32_t> ObjectImage::entry_of(const void* key) const {
    auto it = std::find(keys_.begin(), keys_.end(), key);
    if (it == keys_.end()) return std::nullopt;
    return static_cast<std::uint32_t>(it - keys_.begin());
}

// Entries in `loose` may differ in value, provided the live value is not a heap value. They must
// be ascending, without duplicates and below the captured entry count, because the ranges between
// them are compared in one forward pass. New keys are appended to `added`, which may already have
// received some when the answer is false.
bool ObjectImage::matches(duk_context* ctx, std::span<const std::uint32_t> loose, std::vector<void*>* added) const {
    reread(ctx);
    const evalbox_layout& now = live_;
    const std::size_t n = keys_.size();
    // Extra entries at the end are let through here and judged in the last loop, except for a
    // whole table, whose entry count must be equal.
    if (!same_header(now, layout_, identity_) || now.entries < n || (whole_table_ && now.entries != n)) return false;
    if (!same_bytes(now.keys, keys_.data(), n * sizeof(void*)) || !same_bytes(now.attributes, attributes_.data(), n) ||
        !same_bytes(now.items, items_.data(), items_.size())) {
        return false;
    }
    const unsigned char* values = bytes(now.values);
    // With five entries and `loose` holding 1 and 3, the ranges compared are 0, 2 and 4.
    std::size_t from = 0;
    auto same_values = [&](std::size_t to) {
        return same_bytes(values + from * evalbox_value_size, values_.data() + from * evalbox_value_size,
                          (to - from) * evalbox_value_size);
    };
    for (std::uint32_t entry : loose) {
        if (!same_values(entry) || evalbox_value_is_heap(values + entry * evalbox_value_size)) return false;
        from = entry + 1;
    }
    if (!same_values(n)) return false;
    const auto* keys = static_cast<void* const*>(now.keys);
    for (std::size_t i = n; i < now.entries; ++i) {
        // A null key is an entry already deleted, so it does not count as an addition.
        if (!keys[i]) continue;
        // An addition is tolerated only if the caller collects it and it is configurable, which in
        // JavaScript means it can be deleted again, and not hidden.
        if (!added || (now.attributes[i] & evalbox_configurable) == 0 || evalbox_key_is_hidden(keys[i])) return false;
        added->push_back(keys[i]);
    }
    return true;
}

// Writing the number to both sides lets a later `matches` still succeed without a new capture.
void ObjectImage::set_number(std::uint32_t entry, double d) {
    evalbox_value_set_number(static_cast<unsigned char*>(live_.values) + entry * evalbox_value_size, d);
    evalbox_value_set_number(values_.data() + entry * evalbox_value_size, d);
}

void ObjectImage::set_item(std::uint32_t item, double d) {
    evalbox_value_set_number(static_cast<unsigned char*>(live_.items) + item * evalbox_item_size, d);
    evalbox_value_set_number(items_.data() + item * evalbox_item_size, d);
}

// The value's bytes are copied without any reference counting. After a successful `matches` a
// loose entry holds no heap value, so overwriting it there loses no counted reference.
void ObjectImage::restore(std::uint32_t entry) const {
    std::memcpy(static_cast<unsigned char*>(live_.values) + entry * evalbox_value_size,
                values_.data() + entry * evalbox_value_size, evalbox_value_size);
}

}  // namespace evalbox
