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
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "animation/param_read.hpp"
#include "read/styles.hpp"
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

// The value kind of a parameter or a property.
template <class T>
struct Kind {
    static constexpr bool animated = false;
};
template <class T>
struct Kind<animation::Animated<T>> {
    static constexpr bool animated = true;
    using type = T;
};
template <class T>
struct Kind<animation::Prop<T>> {
    static constexpr bool animated = false;
    using type = T;
};

// `Style`, or the caller's style when none is given.
template <const ReadStyle* Style>
constexpr const ReadStyle& style_or(const ReadStyle& caller) {
    if constexpr (Style == nullptr) {
        return caller;
    } else {
        return *Style;
    }
}

// Numbers, flags, texts, identifiers, parameters and properties, by their type, read in
// `Style` or, without one, in the caller's. A property's keys are worded as parameters
// and its expression as a mask's records, whoever reads it.
template <const ReadStyle* Style = nullptr>
struct Plain {
    template <class T>
    static ReadStatus read(const Value& v, T& out, const ReadStyle& caller) {
        const ReadStyle& style = style_or<Style>(caller);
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
            o.prop(key, value);
        }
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
        Plain<>::write(o, key, value);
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
template <class Inner = Plain<>>
struct Nullable {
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

// A record of its own list, read in `Style` or, without one, in the caller's.
template <const ReadStyle* Style = nullptr>
struct Nested {
    template <class T>
    static ReadStatus read(const Value& v, T& out, const ReadStyle& caller) {
        return store(out, read_fields<HeldT<T>>(v, style_or<Style>(caller)));
    }
    template <class R>
    static void write(RecordWriter& o, std::string_view key, const R& r) {
        o.value(key, [&](Out& out) { return write_fields(out, r); });
    }
};

// An array of records of their own list: the array read in the caller's style, each
// record in `Style` or, without one, in the caller's.
template <const ReadStyle* Style = nullptr>
struct Records {
    template <class R>
    static ReadStatus read(const Value& v, std::vector<R>& out, const ReadStyle& caller) {
        return store(out, platform::json::read_list(v, caller, [](const Value& item, const ReadStyle& s) {
                         return read_fields<R>(item, style_or<Style>(s));
                     }));
    }
    template <class R>
    static void write(RecordWriter& o, std::string_view key, const std::vector<R>& list) {
        o.list(key, list, [](Out& out, const R& r) { return write_fields(out, r); });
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

template <class Codec = Plain<>, class R, class T>
constexpr Entry<R, T, Codec, Written::Always> field(std::string_view key, T R::*member, Absence absence) {
    return {key, member, absence};
}

template <class Codec = Plain<>, class R, class T>
constexpr Entry<R, T, Codec, Written::UnlessDefault> unless_default(std::string_view key, T R::*member,
                                                                     Absence absence = Absence::Default) {
    return {key, member, absence};
}

template <class R, class... E>
struct List {
    std::string_view name;  // what an invalid type expected: "struct Layer"
    Forms forms;
    std::tuple<E...> entries;
};

template <class R, class... E>
constexpr List<R, E...> record(std::string_view name, Forms forms, E... entries) {
    return {name, forms, {entries...}};
}

template <class R>
inline constexpr auto kList = fields_of(static_cast<const R*>(nullptr));

template <class R>
inline constexpr std::size_t kCount = std::tuple_size_v<decltype(kList<R>.entries)>;

// Hands every field of `r` to `f` as (entry, value), in list order.
template <class R, class F>
void each_field(const R& r, F&& f) {
    std::apply([&](const auto&... entry) { (f(entry, r.*entry.member), ...); }, kList<R>.entries);
}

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
inline constexpr auto kReadTable = read_table<R>(std::make_index_sequence<kCount<R>>{});

template <class R>
void keep_unknown(R& out, std::string_view key, const Value& v) {
    out.extra.entries[std::string(key)] = v;
}

template <class R>
constexpr auto unknown_keys() {
    using Keep = void (*)(R&, std::string_view, const Value&);
    if constexpr (requires(R r) { r.extra; }) {
        return Keep{&keep_unknown<R>};
    } else {
        return Keep{nullptr};
    }
}

template <class R>
const R& new_record() {
    static const R r{};
    return r;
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
inline constexpr RecordShape<R> kShape{kList<R>.name, kList<R>.forms, detail::kReadTable<R>,
                                       detail::unknown_keys<R>()};

// A record read from its default-constructed state.
template <class R>
Read<R> read_fields(const Value& v, const ReadStyle& style) {
    return platform::json::read_whole(v, kShape<R>, style);
}

// The fields of `r` into the object being written.
template <class R>
void put_fields(RecordWriter& o, const R& r) {
    const R& fresh = detail::new_record<R>();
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

}  // namespace model::fields
