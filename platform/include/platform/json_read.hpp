#pragma once
// Reading records out of a JSON value tree, with the message forms every reader of the
// project document and of the helper's requests shares:
//   "missing field `{}`", "duplicate field `{}`", "invalid type: {}, expected {}",
//   "invalid value: {}, expected {}", "invalid length {}, expected {}",
//   "unknown variant `{}`, expected {}", "unknown field `{}`, expected {}".

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace platform::json {

class DeferredValues;

// The few things in which families of readers differ.
struct ReadStyle {
    enum class Surplus {
        InSequence,  // "invalid length {n}, expected {m} elements in sequence"
        FewerInArray,  // "invalid length {n}, expected fewer elements in array"
    };
    // How JSON null is described in messages.
    std::string_view null_text = "unit value";
    // Whether the value of a one-key enumeration object may be {} as well as null.
    bool word_body_accepts_empty_object = true;
    Surplus surplus = Surplus::InSequence;
    enum class Tuple {
        ArrayOfLength,  // "an array of length 2"
        SequenceOfF64,  // "a sequence of 2 f64 values"
    };
    // How an array of a fixed count of numbers is named when it is not one or is short.
    Tuple tuple = Tuple::ArrayOfLength;
    enum class ShortLength {
        MissingPosition,  // the position of the first missing field without a default
        GivenCount,  // the number of elements the array holds
    };
    // The number after "invalid length" when a record's array ends too early.
    ShortLength short_length = ShortLength::MissingPosition;
    // Whether a variant may be named by its index as well as by its word.
    bool variant_index_accepted = true;
    // Where the tree read is an outline: the values it left out, which the readers of the
    // places it left them out parse from the text. Null for a whole tree.
    DeferredValues* deferred = nullptr;
};

struct [[nodiscard]] ReadError {
    std::string message;
};

template <class T>
using Read = tl::expected<T, ReadError>;
using ReadStatus = tl::expected<void, ReadError>;

// A text between double quotes, as messages and diagnostic texts show it: quotes,
// backslashes and control characters escaped ("a\"b\n").
std::string debug_quoted(std::string_view text);
// The same text escaped, without the quotes around it.
std::string debug_escaped(std::string_view text);

// The description of a value found where something else was expected:
// boolean `true`, integer `-5`, floating point `1.0`, string "a\"b", sequence, map, or
// the style's text for null.
std::string describe(const Value& found, const ReadStyle& style);

ReadError missing_field(std::string_view key);
ReadError duplicate_field(std::string_view key);
ReadError invalid_type(const Value& found, std::string_view expected, const ReadStyle& style);
ReadError invalid_value(const Value& found, std::string_view expected, const ReadStyle& style);
ReadError invalid_length(std::size_t length, std::string_view expected);
ReadError unknown_variant(std::string_view name, std::span<const std::string_view> names);
ReadError unknown_field(std::string_view key, std::span<const std::string_view> names);

// "`a`", "`a` or `b`", or "one of `a`, `b`, `c`".
std::string expected_names(std::span<const std::string_view> names);

// Any JSON number; integers become the nearest double.
Read<double> read_f64(const Value& v, const ReadStyle& style);
// JSON integers within range only; fractions and exponents are refused even when whole.
// A non-negative integer, whether the tree holds it as unsigned (as parsed) or as a signed
// number (as code may build it).
std::optional<std::uint64_t> non_negative_integer(const Value& v);

// An unsigned integer of `U`'s width, named `name` ("u16") in messages.
template <class U>
Read<U> read_unsigned(const Value& v, std::string_view name, const ReadStyle& style) {
    if (auto u = non_negative_integer(v)) {
        if (*u <= std::numeric_limits<U>::max()) return static_cast<U>(*u);
        return tl::unexpected(invalid_value(v, name, style));
    }
    if (v.is_number_integer()) return tl::unexpected(invalid_value(v, name, style));
    return tl::unexpected(invalid_type(v, name, style));
}

Read<std::uint32_t> read_u32(const Value& v, const ReadStyle& style);
Read<std::uint64_t> read_u64(const Value& v, const ReadStyle& style);
// A signed 64-bit integer, negative or not.
Read<std::int64_t> read_i64(const Value& v, const ReadStyle& style);
Read<bool> read_bool(const Value& v, const ReadStyle& style);
Read<std::string> read_string(const Value& v, const ReadStyle& style);
// An array of exactly `out.size()` numbers: the elements are read in order ("f64"), then
// a short array is named by the style's tuple text and a long one by its surplus text.
ReadStatus read_f64_tuple(const Value& v, std::span<double> out, const ReadStyle& style);

// An enumeration without data: the word as a string, or an object whose single key is
// the word and whose value is null (or {} where the style allows). Gives the index.
Read<std::size_t> read_word(const Value& v, std::span<const std::string_view> words, const ReadStyle& style);

// A word of `words` read into the enumeration whose codes are their positions.
template <class E>
Read<E> read_enum(const Value& v, std::span<const std::string_view> words, const ReadStyle& style) {
    return read_word(v, words, style).map([](std::size_t i) { return static_cast<E>(i); });
}

// `read_enum` over the table `Words`, as a field reader for `into`.
template <class E, const auto& Words>
Read<E> word(const Value& v, const ReadStyle& style) {
    return read_enum<E>(v, Words, style);
}

// The variant of a tagged record: a word of the list, or (where the style accepts it) a
// non-negative integer below its length ("variant index 0 <= i < n"); anything else
// expected a "variant identifier".
Read<std::size_t> read_variant_index(const Value& v, std::span<const std::string_view> words, const ReadStyle& style);

// The variant of a record named under the key "type" (object form) or by the first
// element (array form). A second "type" is a duplicate field; no "type", or an empty array,
// a missing field; any other value an invalid type expecting `enum_name` ("internally
// tagged enum Paint"). `read_tagged_body` then reads the body where it stands, so that
// readers recursing through nested tagged records never copy what lies below.
Read<std::size_t> read_tag(const Value& v, std::span<const std::string_view> words, std::string_view enum_name,
                           const ReadStyle& style);

// A JSON array read element by element; the first failing element ends the reading.
template <class Element>
auto read_list(const Value& v, const ReadStyle& style, Element&& element)
    -> Read<std::vector<typename decltype(element(v, style))::value_type>> {
    using T = typename decltype(element(v, style))::value_type;
    if (!v.is_array()) return tl::unexpected(invalid_type(v, "a sequence", style));
    std::vector<T> out;
    // Never reserve more bytes than the array itself holds: a long array of small values
    // must not ask for many times its size before its first element is read.
    const std::size_t n = v.size();
    out.reserve(sizeof(T) <= sizeof(Value) ? n : n * sizeof(Value) / sizeof(T));
    for (const auto& item : v) {
        auto r = element(item, style);
        if (!r) return tl::unexpected(std::move(r.error()));
        out.push_back(std::move(*r));
    }
    return out;
}

// What an absent key (or a missing element of the array form) means.
enum class Absence {
    Required,  // missing field / invalid length
    Empty,  // may be left out of an object; null also means none; the array form needs it
    Default,  // may be left out of an object and off the end of an array
};

template <class R>
struct Field {
    std::string_view key;
    Absence absence;
    ReadStatus (*read)(const Value& v, R& out, const ReadStyle& style);
};

// Whether a record may also be given as an array of its fields in order.
enum class Forms : bool { ObjectOnly, ObjectOrArray };

// What an object's key that is no field means: passed to `unknown` (or passed over), or
// refused as an unknown field.
enum class UnknownKeys : bool { Pass, Refuse };

template <class R>
struct RecordShape {
    std::string_view name;  // "struct Key": what an invalid type expected
    Forms forms;
    std::span<const Field<R>> fields;
    // Receives the keys of an object that are not fields; null skips them unread.
    void (*unknown)(R& out, std::string_view key, const Value& v) = nullptr;
    UnknownKeys unknown_keys = UnknownKeys::Pass;
};

// Reads a record from an object (fields by exact key, in document order; a repeated
// field refused before its second value is read, an unknown one where the shape refuses
// them; absent required fields reported in declaration order after the walk) or from an array of its fields in order.
// `out` holds the defaults on entry and receives every field that was read.
template <class R>
ReadStatus read_record(const Value& v, const RecordShape<R>& shape, R& out, const ReadStyle& style);

// A record read from its default-constructed state.
template <class R>
Read<R> read_whole(const Value& v, const RecordShape<R>& shape, const ReadStyle& style) {
    R out{};
    auto r = read_record(v, shape, out, style);
    if (!r) return tl::unexpected(std::move(r.error()));
    return out;
}

// Moves a successful reading into `dst` (a field reader's usual last step), or passes the
// error on.
template <class Dst, class T>
ReadStatus store(Dst& dst, Read<T>&& read) {
    if (!read) return tl::unexpected(std::move(read.error()));
    dst = std::move(*read);
    return {};
}

// The record and the field type of a member pointer, for the readers of field tables.
template <class R, class F>
R record_of(F R::*);
template <class R, class F>
F field_of(F R::*);
template <auto Member>
using RecordOf = decltype(record_of(Member));
template <auto Member>
using FieldOf = decltype(field_of(Member));

// A field read by `Reader` into `Member`.
template <auto Member, auto Reader>
ReadStatus into(const Value& v, RecordOf<Member>& out, const ReadStyle& style) {
    return store(out.*Member, Reader(v, style));
}

// The text for an array with more elements than a record of `field_count` fields.
std::string surplus_expected(std::size_t field_count, const ReadStyle& style);

// What an array too short for a record expected: "struct Key with 11 elements".
std::string fields_expected(std::string_view name, std::size_t field_count);

// The unknown-field refusal of a record with `fields`.
template <class R>
ReadError unknown_field_of(std::string_view key, std::span<const Field<R>> fields) {
    std::vector<std::string_view> names;
    names.reserve(fields.size());
    for (const auto& f : fields) names.push_back(f.key);
    return unknown_field(key, names);
}

namespace detail {

// The object form over `entries`; a member named `skip` (the tag of a tagged record) is
// passed over like a key that is no field.
template <class R>
ReadStatus read_members(std::span<const Member> entries, const RecordShape<R>& shape, R& out, const ReadStyle& style,
                        std::string_view skip) {
    const auto& fields = shape.fields;
    std::uint64_t met_small = 0;
    std::vector<bool> met_large(fields.size() > 64 ? fields.size() : 0);
    auto met = [&](std::size_t i) { return fields.size() > 64 ? bool(met_large[i]) : ((met_small >> i) & 1) != 0; };
    auto mark = [&](std::size_t i) {
        if (fields.size() > 64) met_large[i] = true;
        else met_small |= std::uint64_t{1} << i;
    };
    for (const auto& [key, item] : entries) {
        if (!skip.empty() && key == skip) continue;
        std::size_t i = 0;
        while (i < fields.size() && fields[i].key != key) ++i;
        if (i == fields.size()) {
            if (shape.unknown_keys == UnknownKeys::Refuse) return tl::unexpected(unknown_field_of(key, fields));
            if (shape.unknown) shape.unknown(out, key, item);
            continue;
        }
        if (met(i)) return tl::unexpected(duplicate_field(fields[i].key));
        mark(i);
        if (fields[i].absence == Absence::Empty && item.is_null()) continue;
        auto r = fields[i].read(item, out, style);
        if (!r) return r;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!met(i) && fields[i].absence == Absence::Required) return tl::unexpected(missing_field(fields[i].key));
    }
    return {};
}

// The array form over `items`, element i standing for field i.
template <class R>
ReadStatus read_elements(std::span<const Value> items, const RecordShape<R>& shape, R& out, const ReadStyle& style) {
    const auto& fields = shape.fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i >= items.size()) {
            if (fields[i].absence == Absence::Default) continue;
            const bool given = style.short_length == ReadStyle::ShortLength::GivenCount;
            return tl::unexpected(invalid_length(given ? items.size() : i, fields_expected(shape.name, fields.size())));
        }
        if (fields[i].absence == Absence::Empty && items[i].is_null()) continue;
        auto r = fields[i].read(items[i], out, style);
        if (!r) return r;
    }
    if (items.size() > fields.size()) {
        return tl::unexpected(invalid_length(items.size(), surplus_expected(fields.size(), style)));
    }
    return {};
}

}  // namespace detail

template <class R>
ReadStatus read_record(const Value& v, const RecordShape<R>& shape, R& out, const ReadStyle& style) {
    if (v.is_object()) return detail::read_members(members(v), shape, out, style, {});
    if (v.is_array() && shape.forms == Forms::ObjectOrArray) {
        return detail::read_elements(v.items(), shape, out, style);
    }
    return tl::unexpected(invalid_type(v, shape.name, style));
}

// Reads the body of a tagged record that `read_tag` accepted, in place: an object's
// members other than "type", or an array's elements after the first.
template <class R>
ReadStatus read_tagged_body(const Value& v, const RecordShape<R>& shape, R& out, const ReadStyle& style) {
    if (v.is_object()) return detail::read_members(members(v), shape, out, style, "type");
    if (!v.is_array()) return tl::unexpected(invalid_type(v, shape.name, style));
    std::span<const Value> items(v.items());
    if (items.empty()) return tl::unexpected(missing_field("type"));
    if (shape.forms == Forms::ObjectOnly) return tl::unexpected(invalid_type(v, shape.name, style));
    return detail::read_elements(items.subspan(1), shape, out, style);
}

// A tagged record's body read from its default-constructed state.
template <class R>
Read<R> read_tagged_whole(const Value& v, const RecordShape<R>& shape, const ReadStyle& style) {
    R out{};
    auto r = read_tagged_body(v, shape, out, style);
    if (!r) return tl::unexpected(std::move(r.error()));
    return out;
}

}  // namespace platform::json
