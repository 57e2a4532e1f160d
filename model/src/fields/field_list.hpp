#pragma once
// The field lists of the document's records: one entry per field, in the order of the
// stored object, with its key, its member, what an absent key means, how its value is
// read and written (its codec), and whether the writer leaves it out while it holds a new
// record's value. The list is the one place where a field's key is written: the reader's
// field table (platform/json_read.hpp) is made from it at compile time, and the writer
// walks it.
//
// A record's list is `fields_of(const R*)`, declared in the record's namespace by the
// headers of this folder:
//     constexpr auto fields_of(const Matte*) {
//         return record<Matte>("struct Matte", Forms::ObjectOrArray,
//                              field("layer", &Matte::layer, Absence::Required),
//                              field<Word<kMatteModeNames>>("mode", &Matte::mode, Absence::Required));
//     }
// A record with an `extra` member keeps the keys that name no field and writes them back.
//
// A codec is a type with
//     static ReadStatus read(const Value& v, T& out, const ReadStyle& style);
//     static void write(write::RecordWriter& o, std::string_view key, const T& value);
// where `write` takes an optional field's value, written only when present.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "animation/param_read.hpp"
#include "list_limits.hpp"
#include "model/record_fields.hpp"
#include "read/kept_lists.hpp"
#include "read/readers.hpp"
#include "write/record_writer.hpp"

namespace model::fields {

using doc_read::Absence;
using doc_read::Forms;
using doc_read::Read;
using doc_read::ReadStatus;
using doc_read::ReadStyle;
using doc_read::RecordShape;
using doc_read::Value;
using platform::json::store;
using write::Out;
using write::RecordWriter;
using write::Status;

template <class T>
inline constexpr bool kOptional = false;
template <class T>
inline constexpr bool kOptional<std::optional<T>> = true;

// The value an optional field holds when present; any other field's own type.
template <class T>
struct Held {
    using type = T;
};
template <class T>
struct Held<std::optional<T>> {
    using type = T;
};
template <class T>
using HeldT = typename Held<T>::type;

// What a parameter or a property holds.
template <class T>
struct Kind {
    static constexpr bool animated = false;
    static constexpr bool prop = false;
};
template <class T>
struct Kind<animation::Animated<T>> {
    static constexpr bool animated = true;
    static constexpr bool prop = false;
    using type = T;
};
template <class T>
struct Kind<animation::Prop<T>> {
    static constexpr bool animated = false;
    static constexpr bool prop = true;
    using type = T;
};

// Numbers, flags, texts, identifiers, parameters and properties, by their type. A
// property's keys are worded as parameters and its expression as a mask's records,
// whoever reads it.
struct Plain {
    template <class T>
    static ReadStatus read(const Value& v, T& out, const ReadStyle& style) {
        using V = HeldT<T>;
        if constexpr (std::is_same_v<V, std::uint64_t>) {
            return store(out, platform::json::read_u64(v, style));
        } else if constexpr (std::is_same_v<V, std::uint32_t>) {
            return store(out, platform::json::read_u32(v, style));
        } else if constexpr (std::is_same_v<V, std::uint16_t>) {
            return store(out, platform::json::read_unsigned<std::uint16_t>(v, "u16", style));
        } else if constexpr (std::is_same_v<V, double>) {
            return store(out, platform::json::read_f64(v, style));
        } else if constexpr (std::is_same_v<V, bool>) {
            return store(out, platform::json::read_bool(v, style));
        } else if constexpr (std::is_same_v<V, std::string>) {
            return store(out, platform::json::read_string(v, style));
        } else if constexpr (Kind<V>::animated) {
            return store(out, animation::read_param<typename Kind<V>::type>(v, style));
        } else {
            static_assert(Kind<V>::prop);
            return store(out, animation::read_prop<typename Kind<V>::type>(v, doc_read::kParams, doc_read::kMasks));
        }
    }

    template <class T>
    static void write(RecordWriter& o, std::string_view key, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            o.boolean(key, value);
        } else if constexpr (std::is_integral_v<T>) {
            o.uint(key, value);
        } else if constexpr (std::is_same_v<T, double>) {
            o.number(key, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            o.string(key, value);
        } else if constexpr (Kind<T>::animated) {
            o.param(key, value);
        } else {
            static_assert(Kind<T>::prop);
            o.prop(key, value);
        }
    }
};

// As `Plain`, read in `Style` whoever reads it.
template <const ReadStyle& Style>
struct PlainIn {
    template <class T>
    static ReadStatus read(const Value& v, T& out, const ReadStyle&) {
        return Plain::read(v, out, Style);
    }
    template <class T>
    static void write(RecordWriter& o, std::string_view key, const T& value) {
        Plain::write(o, key, value);
    }
};

// Read by `Reader` (Read<T>(const Value&, const ReadStyle&)), written by type.
template <auto Reader>
struct ReadBy {
    template <class T>
    static ReadStatus read(const Value& v, T& out, const ReadStyle& style) {
        return store(out, Reader(v, style));
    }
    template <class T>
    static void write(RecordWriter& o, std::string_view key, const T& value) {
        Plain::write(o, key, value);
    }
};

// An enumeration as its stored word.
template <const auto& Words>
struct Word {
    template <class E>
    static ReadStatus read(const Value& v, E& out, const ReadStyle& style) {
        return store(out, platform::json::read_enum<E>(v, Words, style));
    }
    template <class E>
    static void write(RecordWriter& o, std::string_view key, E value) {
        o.word(key, Words, value);
    }
};

// Null gives none; any other value is read by `Inner`.
template <class Inner = Plain>
struct OrNull {
    template <class T>
    static ReadStatus read(const Value& v, std::optional<T>& out, const ReadStyle& style) {
        if (v.is_null()) {
            out.reset();
            return {};
        }
        T value{};
        if (auto r = Inner::read(v, value, style); !r) return r;
        out = std::move(value);
        return {};
    }
    template <class T>
    static void write(RecordWriter& o, std::string_view key, const T& value) {
        Inner::write(o, key, value);
    }
};

template <class R>
Read<R> read_fields(const Value& v, const ReadStyle& style);
template <class R>
Status write_fields(Out& out, const R& r);

// A record of its own list.
struct Nested {
    template <class T>
    static ReadStatus read(const Value& v, T& out, const ReadStyle& style) {
        return store(out, read_fields<HeldT<T>>(v, style));
    }
    template <class R>
    static void write(RecordWriter& o, std::string_view key, const R& r) {
        o.value(key, [&](Out& out) { return write_fields(out, r); });
    }
};

// An array of records of their own list. A list is any type with `value_type` that a
// `std::vector` of its elements assigns to and range-for reads.
struct Records {
    template <class List>
    static ReadStatus read(const Value& v, List& out, const ReadStyle& style) {
        return store(out, platform::json::read_list(v, style, read_fields<typename List::value_type>));
    }
    template <class List>
    static ReadStatus read_first(std::span<const Value> elements, List& out, const ReadStyle& style,
                                 std::size_t keep) {
        return store(out, doc_read::read_first(elements, style, read_fields<typename List::value_type>, keep));
    }
    template <class List>
    static void write(RecordWriter& o, std::string_view key, const List& list) {
        using R = typename List::value_type;
        o.list(key, list, [](Out& out, const R& r) { return write_fields(out, r); });
    }
};

// A list that a project limit bounds, read by `Codec`, which keeps the first `keep`
// elements of an array and reads and drops the rest (see read/kept_lists.hpp):
//     static ReadStatus read_first(std::span<const Value> elements, List& out,
//                                  const ReadStyle& style, std::size_t keep);
// It keeps one element over the limit, which the limits check then refuses.
template <const limits::ListLimit& Limit, class Codec = Records>
struct Bounded {
    template <class List>
    static ReadStatus read(const Value& v, List& out, const ReadStyle& style) {
        if (!v.is_array()) return tl::unexpected(platform::json::invalid_type(v, "a sequence", style));
        return Codec::read_first(v.items(), out, style, Limit.most + 1);
    }
    template <class T>
    static void write(RecordWriter& o, std::string_view key, const T& value) {
        Codec::write(o, key, value);
    }
};

// Whether the writer writes a field that holds what a new record holds there.
enum class Written : bool { Always, UnlessDefault };

template <class R, class T, class Codec, Written W>
struct Entry {
    using codec = Codec;
    static constexpr Written written = W;
    std::string_view key;
    T R::*member;
    Absence absence;
};

template <class Codec = Plain, class R, class T>
constexpr Entry<R, T, Codec, Written::Always> field(std::string_view key, T R::*member, Absence absence) {
    return {key, member, absence};
}

template <class Codec = Plain, class R, class T>
constexpr Entry<R, T, Codec, Written::UnlessDefault> unless_default(std::string_view key, T R::*member,
                                                                    Absence absence = Absence::Default) {
    return {key, member, absence};
}

template <class R, class... E>
struct List {
    std::string_view name;  // what an invalid type expected: "struct Layer"
    Forms forms;
    std::optional<ReadStyle> style;  // the style the record is read in; none: its reader's
    std::tuple<E...> entries;
};

template <class R, class... E>
constexpr List<R, E...> record(std::string_view name, Forms forms, E... entries) {
    return {name, forms, std::nullopt, {entries...}};
}

// A record read in `style` (with its fields, and the records they hold that have no style
// of their own), whoever reads it.
template <class R, class... E>
constexpr List<R, E...> record_in(const ReadStyle& style, std::string_view name, Forms forms, E... entries) {
    return {name, forms, style, {entries...}};
}

template <class R>
inline constexpr auto kList = fields_of(static_cast<const R*>(nullptr));

namespace detail {

template <class R, std::size_t I>
ReadStatus read_entry(const Value& v, R& out, const ReadStyle& style) {
    constexpr const auto& entry = std::get<I>(kList<R>.entries);
    return std::decay_t<decltype(entry)>::codec::read(v, out.*entry.member, style);
}

template <class R, std::size_t... I>
constexpr std::array<platform::json::Field<R>, sizeof...(I)> read_table(std::index_sequence<I...>) {
    return {platform::json::Field<R>{std::get<I>(kList<R>.entries).key, std::get<I>(kList<R>.entries).absence,
                                     &read_entry<R, I>}...};
}

template <class R>
inline constexpr auto kReadTable = read_table<R>(std::make_index_sequence<kFieldCount<R>>{});

template <class R>
constexpr auto unknown_keys() {
    using Keep = void (*)(R&, std::string_view, const Value&);
    if constexpr (requires(R r) { r.extra; }) {
        return Keep{&doc_read::keep_extra<R>};
    } else {
        return Keep{nullptr};
    }
}

// `fresh` is a new record, whose values the writer may leave out.
template <class R, class E>
void put_entry(RecordWriter& o, const R& r, const R& fresh, const E& entry) {
    const auto& value = r.*entry.member;
    if constexpr (kOptional<std::decay_t<decltype(value)>>) {
        if (value) E::codec::write(o, entry.key, *value);
    } else {
        if constexpr (E::written == Written::UnlessDefault) {
            if (value == fresh.*entry.member) return;
        }
        E::codec::write(o, entry.key, value);
    }
}

}  // namespace detail

// What the record layer reads `R` with.
template <class R>
inline constexpr RecordShape<R> kShape{kList<R>.name, kList<R>.forms, detail::kReadTable<R>, detail::unknown_keys<R>()};

// The record's own style, or the one given.
template <class R>
constexpr const ReadStyle& style_of(const ReadStyle& style) {
    if constexpr (kList<R>.style.has_value()) {
        return *kList<R>.style;
    } else {
        return style;
    }
}

// A record read from its default-constructed state.
template <class R>
Read<R> read_fields(const Value& v, const ReadStyle& style) {
    return platform::json::read_whole(v, kShape<R>, style_of<R>(style));
}

// The fields of `r` into the object being written.
template <class R>
void put_fields(RecordWriter& o, const R& r) {
    const R& fresh = default_record<R>();
    std::apply([&](const auto&... entry) { (detail::put_entry(o, r, fresh, entry), ...); }, kList<R>.entries);
}

// `r` as an object: its fields, then its kept keys.
template <class R>
Status write_fields(Out& out, const R& r) {
    const Extra* kept = nullptr;
    if constexpr (requires { r.extra; }) kept = &r.extra;
    RecordWriter o(out, kept);
    put_fields(o, r);
    return std::move(o).finish();
}

namespace detail {

template <class U, class A>
Read<U> read_body(const Value& v, const ReadStyle& style) {
    return platform::json::read_tagged_whole(v, kShape<A>, style_of<A>(style)).map([](A a) { return U{std::move(a)}; });
}

template <class U, std::size_t... I>
constexpr auto body_readers(std::index_sequence<I...>) {
    using Variant = typename VariantOf<U>::type;
    return std::array<Read<U> (*)(const Value&, const ReadStyle&), sizeof...(I)>{
        &read_body<U, std::variant_alternative_t<I, Variant>>...};
}

}  // namespace detail

// A union of records (a `std::variant`, or a record holding one as `v`) read as the
// alternative whose word in `words` (in the variant's order) names it: under "type" in
// an object, first in an array, read in `style` and `name` for what anything else
// expected; then that alternative's fields, read where they stand.
template <class U, std::size_t N>
Read<U> read_tagged(const Value& v, const std::string_view (&words)[N], std::string_view name, const ReadStyle& style) {
    static_assert(N == std::variant_size_v<typename VariantOf<U>::type>);
    static constexpr auto bodies = detail::body_readers<U>(std::make_index_sequence<N>{});
    auto index = platform::json::read_tag(v, words, name, style);
    if (!index) return tl::unexpected(std::move(index.error()));
    return bodies[*index](v, style);
}

// The alternative's word under "type", then its fields.
template <class U, std::size_t N>
Status write_tagged(Out& out, const U& u, const std::string_view (&words)[N]) {
    const auto& variant = variant_of(u);
    RecordWriter o(out);
    o.string("type", words[variant.index()]);
    std::visit([&](const auto& alternative) { put_fields(o, alternative); }, variant);
    return std::move(o).finish();
}

}  // namespace model::fields
