/*
 * Lists the keys of a text layer's content, with TextLayer at the top and the style, stroke, path,
 * animators and text keys as its members. Values that may be absent go through OptionalNumber or
 * OrNull, so null is accepted where a plain field entry makes no such provision. Text keys have a
 * codec of their own, since cutting the list at a plain count could lose a key that the later
 * limits check has to see.
 */
#pragma once
// The field lists of a text layer's content: its text keys, style, stroke, path and
// animators with their range selectors.

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "fields/field_list.hpp"
#include "model/enum_names.hpp"
#include "model/text.hpp"

namespace model {

namespace fields {

// A mask's index, refused as a "usize".
inline Read<std::uint64_t> read_usize(const Value& v, const ReadStyle& style) {
    // ReadBy takes a function as its template argument, so the fixed "usize" wording needs this
    // named wrapper. The width is 64 bits on every platform.
    return platform::json::read_unsigned<std::uint64_t>(v, "usize", style);
}

// A plain number that may be left out; null gives none.
using OptionalNumber = ReadBy<animation::read_optional_value<double>>;

// A text layer's keys. The limits check looks at the text of every key before it counts
// them, so of the keys past those kept the first whose text is too long is kept as well.
struct TextKeysCodec {
    // Returns at most keep + 1 keys. With keep 2 and texts short, short, short, long, long, the
    // first two are kept, the third is dropped, the fourth is kept as the long one and the fifth
    // is dropped, which leaves three.
    static ReadStatus read_first(std::span<const Value> elements, std::vector<TextKey>& out, const ReadStyle& style,
                                 std::size_t keep) {
        // Shared by all calls of the lambda below through its reference capture, and fresh for
        // each list read.
        bool long_kept = false;
        // The test receives a finished TextKey, so an element has already been read when it is
        // turned down.
        auto keeps = [&](const std::vector<TextKey>& kept, const TextKey& key) {
            // Keys within the count are kept whatever their length and do not set long_kept. A
            // long text among them therefore does not stop one more long key past the count from
            // being kept.
            if (kept.size() < keep) return true;
            if (long_kept || !limits::text_too_long(key.text)) return false;
            // The assignment both records that the extra key is taken and yields true to keep it.
            return long_kept = true;
        };
        // The smaller of the two numbers is passed on, so a huge keep with 2 elements gives 2.
        return store(
            out, doc_read::read_kept(elements, style, read_fields<TextKey>, std::min(elements.size(), keep), keeps));
    }
    static void write(RecordWriter& o, std::string_view key, const std::vector<TextKey>& keys) {
        // Nothing is dropped on writing, so the keys go out as ordinary records.
        Records::write(o, key, keys);
    }
};

}  // namespace fields

constexpr auto fields_of(const TextKey*) {
    using namespace fields;
    // Both keys are Required: a text key without text is refused, not read as empty.
    return record<TextKey>("struct TextKey", Forms::ObjectOrArray, field("time", &TextKey::time, Absence::Required),
                           field("text", &TextKey::text, Absence::Required));
}

constexpr auto fields_of(const TextStyle*) {
    using S = TextStyle;
    using namespace fields;
    // The family and size are Required. The leading goes through OptionalNumber, so null is
    // accepted there and means none, which the plain size and tracking entries do not provide for.
    return record<S>("struct TextStyle", Forms::ObjectOrArray, field("family", &S::family, Absence::Required),
                     field("weight", &S::weight, Absence::Default), unless_default("italic", &S::italic),
                     field("size", &S::size, Absence::Required), field("tracking", &S::tracking, Absence::Default),
                     field<OptionalNumber>("leading", &S::leading, Absence::Default),
                     field<Word<kTextAlignNames>>("align", &S::align, Absence::Default),
                     unless_default("all_caps", &S::all_caps));
}

constexpr auto fields_of(const TextStroke*) {
    using namespace fields;
    // A stroke that is present must give color and width; a layer without one leaves out the
    // stroke or sets it to null.
    return record<TextStroke>(
        "struct TextStroke", Forms::ObjectOrArray, field("color", &TextStroke::color, Absence::Required),
        field("width", &TextStroke::width, Absence::Required), unless_default("over_fill", &TextStroke::over_fill));
}

constexpr auto fields_of(const TextOnPath*) {
    using namespace fields;
    // The mask is an index, read as an unsigned whole number, and has no default.
    return record<TextOnPath>("struct TextOnPath", Forms::ObjectOrArray,
                              field<ReadBy<read_usize>>("mask", &TextOnPath::mask, Absence::Required),
                              field("offset", &TextOnPath::offset, Absence::Default));
}

constexpr auto fields_of(const RangeSelector*) {
    using S = RangeSelector;
    using namespace fields;
    // No key is Required, so an animator may leave out its selector or give an empty one.
    return record<S>("struct RangeSelector", Forms::ObjectOrArray,
                     field<Word<kSelectorBasisNames>>("based_on", &S::based_on, Absence::Default),
                     field("start", &S::start, Absence::Default), field("end", &S::end, Absence::Default),
                     field("offset", &S::offset, Absence::Default), field("amount", &S::amount, Absence::Default),
                     field<Word<kSelectorShapeNames>>("shape", &S::shape, Absence::Default),
                     unless_default("randomize", &S::randomize), field("seed", &S::seed, Absence::Default));
}

// Each property an animator does not change is left out, or null.
constexpr auto fields_of(const Animator*) {
    using A = Animator;
    using namespace fields;
    // OrNull wraps the animated properties only. The name and the selector are not wrapped, so
    // leaving them out is the way to get their defaults.
    return record<A>("struct Animator", Forms::ObjectOrArray, unless_default("name", &A::name),
                     field<Nested>("selector", &A::selector, Absence::Default),
                     field<OrNull<>>("position", &A::position, Absence::Default),
                     field<OrNull<>>("scale", &A::scale, Absence::Default),
                     field<OrNull<>>("rotation", &A::rotation, Absence::Default),
                     field<OrNull<>>("opacity", &A::opacity, Absence::Default),
                     field<OrNull<>>("fill", &A::fill, Absence::Default),
                     field<OrNull<>>("tracking", &A::tracking, Absence::Default),
                     field<OrNull<>>("blur", &A::blur, Absence::Default));
}

constexpr auto fields_of(const TextLayer*) {
    using T = TextLayer;
    using namespace fields;
    // The text, style and fill are Required even when keys are given. Stroke and path are records
    // that may be null, hence OrNull around Nested. The bounded keys can come out one longer than
    // the count, as TextKeysCodec may add a long one.
    return record_in<T>(
        doc_read::kParams, "struct TextLayer", Forms::ObjectOrArray, field("text", &T::text, Absence::Required),
        unless_default<Bounded<limits::kTextKeys, TextKeysCodec>>("keys", &T::keys),
        field<Nested>("style", &T::style, Absence::Required),
        field<OptionalNumber>("box_width", &T::box_width, Absence::Default), field("fill", &T::fill, Absence::Required),
        field<OrNull<Nested>>("stroke", &T::stroke, Absence::Default),
        unless_default<Bounded<limits::kAnimators>>("animators", &T::animators),
        field<OrNull<Nested>>("path", &T::path, Absence::Default));
}

}  // namespace model
