#pragma once
// What a script can tell apart of one engine object, kept to see later whether it is
// still so: its own properties (keys, attributes and values, in table order), its array
// items, its flags and prototype, and, for an object whose identity matters, how many
// references reach it. Engine memory is compared byte for byte: capturing first clears
// the bits that each value's type leaves unused.
//
// The image holds no reference and never reads the objects its values point to; its
// owner keeps them alive (`evalbox_push_held`), so that a pointer equal to one of the
// image's names the same thing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine_internals.h"

namespace evalbox {

class ObjectImage {
public:
    // The object's state now. With `identity`, its reference count belongs to the image.
    void capture(duk_context* ctx, void* object, bool identity);
    // The object's state now, its whole table: an entry added since, even one deleted
    // again, then fails a match, for a property that came and went may have run a script.
    void capture_table(duk_context* ctx, void* object);

    void* object() const { return object_; }
    // The keys of the entries, null where one was deleted.
    std::span<const void* const> keys() const { return keys_; }
    void* prototype() const { return layout_.prototype; }
    bool has_accessor() const;
    // An ordinary object without accessors.
    bool plain_object() const { return layout_.shape == evalbox_plain_object && !has_accessor(); }
    // An ordinary, extensible Array of numbers as new: every item in its array part, no
    // other own property, its length writable.
    bool number_array() const;
    bool writable(std::uint32_t entry) const { return (attributes_[entry] & evalbox_writable) != 0; }
    bool configurable(std::uint32_t entry) const { return (attributes_[entry] & evalbox_configurable) != 0; }
    // The entry whose key is `key` (a heap pointer); none when the image has none.
    std::optional<std::uint32_t> entry_of(const void* key) const;
    // The image's value of an entry that is not an accessor: none for an accessor.
    const void* value(std::uint32_t entry) const {
        if ((attributes_[entry] & evalbox_accessor) != 0) return nullptr;
        return values_.data() + entry * evalbox_value_size;
    }
    std::uint32_t length() const { return layout_.length; }

    // Whether the object is as in the image. The `loose` entries (ascending) may hold any
    // value that is not on the heap. With `added`, entries after those of the image are
    // allowed: the keys of those that may be deleted are appended to it, and one that may
    // not (or has a hidden key) fails the match. Entries deleted after the image's own are
    // no difference, but for an image of the whole table.
    bool matches(duk_context* ctx, std::span<const std::uint32_t> loose = {},
                 std::vector<void*>* added = nullptr) const;

    // Takes the object's reference count anew, after references were added since the capture.
    void recount(duk_context* ctx);

    // Only after a match, with nothing run in the engine since (the table may have moved
    // otherwise), and for an entry or item of the image that holds nothing on the heap:
    // puts a number into the object and the image, or the image's value back into the
    // object.
    void set_number(std::uint32_t entry, double d);
    void set_item(std::uint32_t item, double d);
    void restore(std::uint32_t entry) const;

private:
    void take(duk_context* ctx, void* object, bool identity, bool whole_table);
    // Reads where the engine holds the object's table now, for the writes after a match.
    void reread(duk_context* ctx) const;

    void* object_ = nullptr;
    bool identity_ = false;
    bool whole_table_ = false;
    evalbox_layout layout_{};  // as captured: only its counts and header are used
    mutable evalbox_layout live_{};
    std::vector<const void*> keys_;
    std::vector<unsigned char> values_;
    std::vector<unsigned char> attributes_;
    std::vector<unsigned char> items_;
};

}  // namespace evalbox
