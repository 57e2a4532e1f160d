#pragma once
// A record's fields reached through its field list, whichever form declares the list: a
// static `fields()` of the record (the effect kinds, the compositor's operations), the
// entries of a specialisation of `FieldList` (the vector records, some of which live in
// platform::geometry), or the entries of the list that `fields_of(const R*)`, found beside
// the record, gives (the project document's records). Every entry names its `key` and its
// `member`; the rest is the form's own.

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

namespace model {

// A list form whose records' namespaces cannot hold their lists specialises this with
// `static constexpr auto entries`.
template <class R>
struct FieldList {};

template <class R>
constexpr auto field_entries() {
    if constexpr (requires { R::fields(); }) {
        return R::fields();
    } else if constexpr (requires { FieldList<R>::entries; }) {
        return FieldList<R>::entries;
    } else {
        return fields_of(static_cast<const R*>(nullptr)).entries;
    }
}

// The entries of `R`'s list, in list order.
template <class R>
inline constexpr auto kFieldEntries = field_entries<R>();

template <class R>
inline constexpr std::size_t kFieldCount = std::tuple_size_v<decltype(kFieldEntries<R>)>;

// Hands every field of `r` to `f` as (entry, value), in list order.
template <class R, class F>
void each_field(const R& r, F&& f) {
    std::apply([&](const auto&... entry) { (f(entry, r.*entry.member), ...); }, kFieldEntries<R>);
}

// Hands the entry of `member` in its record's list to `f`; nothing when the list lacks it.
template <class R, class T, class F>
constexpr void with_entry(T R::*member, F&& f) {
    std::apply(
        [&](const auto&... entry) {
            const auto take = [&](const auto& e) {
                if constexpr (std::is_same_v<decltype(e.member), T R::*>) {
                    if (e.member == member) f(e);
                }
            };
            (take(entry), ...);
        },
        kFieldEntries<R>);
}

// A new record, made once: the values a writer may leave out.
template <class R>
const R& default_record() {
    static const R r{};
    return r;
}

// The key of `member` in its record's list; empty when the list lacks it.
template <class R, class T>
constexpr std::string_view key_of(T R::*member) {
    std::string_view key;
    with_entry(member, [&](const auto& entry) { key = entry.key; });
    return key;
}

// The variant that a union of records is, or holds as its member `v`.
template <class U>
struct VariantOf {
    using type = U;
};
template <class U>
requires requires { typename std::variant_size<decltype(U::v)>::type; }
struct VariantOf<U> {
    using type = decltype(U::v);
};

template <class U>
const typename VariantOf<U>::type& variant_of(const U& u) {
    if constexpr (std::is_same_v<typename VariantOf<U>::type, U>) {
        return u;
    } else {
        return u.v;
    }
}

}  // namespace model
