/*
 * Answers typed questions about a parsed descriptor. One linear search finds a value by key, and
 * the helpers after it test which variant alternative that value holds, giving an empty result
 * both for a missing key and for a value of another type. A last function narrows a double to 32
 * bits by clamping.
 */
#include <algorithm>
#include <cmath>

#include "pictures/psd/descriptor.hpp"

namespace pictures::psd {

const DescriptorValue* find_item(const Descriptor& d, std::string_view key) {
    // The first match wins, so a repeated key hides its later values. The returned pointer refers
    // into d.items and lasts only while that container is unchanged.
    for (const auto& [k, v] : d.items) {
        // The four-iterator form also compares lengths, so a key that is merely a prefix does not
        // match.
        if (std::equal(k.begin(), k.end(), key.begin(), key.end(),
                       [](std::uint8_t a, char b) { return a == std::uint8_t(b); })) {
            return &v;
        }
    }
    return nullptr;
}

std::optional<double> number_by_key(const Descriptor& d, std::string_view key) {
    const DescriptorValue* v = find_item(d, key);
    if (!v) return std::nullopt;
    if (const auto* x = std::get_if<value::Double>(&v->v)) return x->value;
    if (const auto* x = std::get_if<value::UnitFloat>(&v->v)) return x->value;
    if (const auto* x = std::get_if<value::Integer>(&v->v)) return double(x->value);
    if (const auto* x = std::get_if<value::LargeInteger>(&v->v)) return double(x->value);
    return std::nullopt;
}

std::optional<bool> bool_by_key(const Descriptor& d, std::string_view key) {
    const DescriptorValue* v = find_item(d, key);
    const auto* b = v ? std::get_if<value::Bool>(&v->v) : nullptr;
    if (!b) return std::nullopt;
    return b->value;
}

std::optional<std::string> text_by_key(const Descriptor& d, std::string_view key) {
    const DescriptorValue* v = find_item(d, key);
    const auto* t = v ? std::get_if<value::Text>(&v->v) : nullptr;
    if (!t) return std::nullopt;
    return t->text;
}

const Descriptor* descriptor_by_key(const Descriptor& d, std::string_view key) {
    const DescriptorValue* v = find_item(d, key);
    const auto* box = v ? std::get_if<platform::Box<Descriptor>>(&v->v) : nullptr;
    return box ? &**box : nullptr;
}

const value::List* list_by_key(const Descriptor& d, std::string_view key) {
    const DescriptorValue* v = find_item(d, key);
    return v ? std::get_if<value::List>(&v->v) : nullptr;
}

std::int32_t integer_from_number(double x) {
    // Out-of-range or NaN conversions are undefined in C++, so they are caught before the cast;
    // 3e9 gives INT32_MAX and -1.9 truncates to -1.
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return INT32_MAX;
    if (x <= -2147483648.0) return INT32_MIN;
    return std::int32_t(x);
}

}  // namespace pictures::psd
