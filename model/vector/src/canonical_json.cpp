/*
 * Writes a vector document as JSON by walking the compile-time field lists, so a record gains a
 * key through its list and not through code here. The general put picks the JSON form from a
 * value's type and calls itself for nested values. put_fields opens no object of its own, which
 * lets a union's "type" and a record's inlined keys share the enclosing braces. Output goes to the
 * caller's sink, and canonical_json collects it in a string.
 */
#include "model/vector/canonical_json.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "enum_names.hpp"
#include "model/diagnostic_format.hpp"
#include "model/vector/fields.hpp"
#include "platform/json_writer.hpp"

namespace model::vector {

namespace {

using JsonOut = platform::json::Writer;
using diagnostic_format::Shape;

// A name's words lower-case and hyphenated: "ColorBurn" as "color-burn".
template <class Text>
constexpr void hyphenate(std::string_view camel, Text& word) {
    // Each ASCII capital starts a word, so "SmallCaps" gives "small-caps"; the first letter gets
    // no hyphen, and other characters pass unchanged.
    for (std::size_t i = 0; i < camel.size(); ++i) {
        const char c = camel[i];
        if (c >= 'A' && c <= 'Z') {
            if (i > 0) word.push_back('-');
            word.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            word.push_back(c);
        }
    }
}

void put_word(JsonOut& o, std::string_view camel) {
    std::string word;
    hyphenate(camel, word);
    o.string(word);
}

// A word made when the writer is compiled, for the alternatives' names.
struct FixedWord {
    std::array<char, 24> chars{};
    std::size_t size = 0;
    // at() throws beyond 24 characters, hyphens included. During constant evaluation that stops
    // the build, so a name that is too long is never cut short.
    constexpr void push_back(char c) { chars.at(size++) = c; }
    constexpr std::string_view view() const { return {chars.data(), size}; }
};

// Word i belongs to alternative i. The views taken from these words stay valid because the array
// lasts for the whole program.
template <Union U>
constexpr auto kTypeWords = [] {
    std::array<FixedWord, kAlternatives<U>.size()> words{};
    for (std::size_t i = 0; i < words.size(); ++i) hyphenate(kAlternatives<U>[i].name, words[i]);
    return words;
}();

template <class T>
void put(JsonOut& o, const T& v);

// The values of the list alone, in an array.
void put(JsonOut& o, const Affine& t) {
    o.begin_array();
    each_field(t, [&](const auto&, double value) { o.number(value); });
    o.end_array();
}

// The elements alone.
void put(JsonOut& o, const BezierPath& path) { put(o, path.elements); }

// Must stay above the general put, whose nested calls find just the overloads declared before it;
// otherwise the bytes 10 and 255 would be written as an array of numbers.
void put(JsonOut& o, const std::vector<std::uint8_t>& bytes) { o.hex(bytes); }

template <Listed R>
void put_fields(JsonOut& o, const R& r);

// "type", the alternative's name, then its fields.
template <Union U>
void put_alternative(JsonOut& o, const U& u) {
    const auto& variant = variant_of(u);
    o.key("type").string(kTypeWords<U>[variant.index()].view());
    std::visit([&](const auto& data) { put_fields(o, data); }, variant);
}

template <class T>
void put_inline(JsonOut& o, const T& v) {
    if constexpr (std::is_same_v<T, Extra>) {
        for (const auto& [key, value] : v.entries) o.key(key).value(value);
    } else {
        put_alternative(o, v);
    }
}

template <class T>
bool at_default(const T& value, const T& default_value) {
    // An optional that holds a value counts as changed, whatever that value is.
    if constexpr (Shape<T>::kind == 2) {
        return !value;  // every optional starts empty
    } else {
        return value == default_value;
    }
}

template <Listed R>
void put_fields(JsonOut& o, const R& r) {
    each_field(r, [&](const auto& entry, const auto& value) {
        // Taken from the entry's type, since `if constexpr` needs a constant and the parameter
        // itself is not one.
        constexpr Canonical canonical = std::decay_t<decltype(entry)>::canonical;
        if constexpr (canonical == Canonical::Inline) {
            put_inline(o, value);
        } else {
            if constexpr (canonical == Canonical::UnlessDefault) {
                // The return ends the lambda for this field alone; the walk goes on with the next
                // one.
                if (at_default(value, default_record<R>().*entry.member)) return;
            }
            put(o.key(entry.key), value);
        }
    });
}

template <class T>
void put(JsonOut& o, const T& v) {
    // Tested before the integers, because bool is an integral type too and would be written as a
    // number.
    if constexpr (std::is_same_v<T, bool>) {
        o.boolean(v);
    } else if constexpr (std::is_integral_v<T>) {
        o.integer(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        o.number(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        o.string(v);
    } else if constexpr (std::is_enum_v<T>) {
        put_word(o, enum_name(v));
    } else if constexpr (Shape<T>::kind == 1) {
        o.begin_array();
        for (const auto& item : v) put(o, item);
        o.end_array();
    } else if constexpr (Shape<T>::kind == 2 || Shape<T>::kind == 3) {
        // An empty value keeps its key and shows as null.
        if (v) {
            put(o, *v);
        } else {
            o.null();
        }
    } else if constexpr (Shape<T>::kind == 4) {
        o.begin_array();
        put(o, v.first);
        put(o, v.second);
        o.end_array();
    } else if constexpr (Shape<T>::kind == 5) {
        o.begin_object();
        for (const auto& [key, item] : v) put(o.key(key), item);
        o.end_object();
    } else if constexpr (Union<T>) {
        o.begin_object();
        put_alternative(o, v);
        o.end_object();
    } else {
        // A type that gets this far needs a field list: put_fields accepts nothing else, so an
        // unlisted type fails to compile.
        o.begin_object();
        put_fields(o, v);
        o.end_object();
    }
}

}  // namespace

void write_canonical_json(const Document& doc, const std::function<void(std::string_view)>& sink) {
    JsonOut o(sink);
    put(o, doc);
}

std::string canonical_json(const Document& doc) {
    std::string out;
    // The sink may be called many times for one document, so the pieces are appended in the order
    // they arrive.
    write_canonical_json(doc, [&](std::string_view piece) { out += piece; });
    return out;
}

}  // namespace model::vector
