#pragma once
// The diagnostic text of the vector records, for logs and assertion messages: the
// record's name, then its fields in declaration order between braces (`multiline` puts
// each field on a line of its own); a union shows its variant's name and its data; an
// enumeration its variant's name. Records and unions are shown through their lists in
// fields.hpp.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "model/diagnostic_format.hpp"
#include "model/vector/document.hpp"
#include "model/vector/fields.hpp"

// The plane geometry's records, declared in their own namespace so that the field texts
// find them by argument-dependent lookup.
namespace platform::geometry {

std::string diagnostic_text(const Point& v, bool multiline = false);
std::string diagnostic_text(const Rect& v, bool multiline = false);
std::string diagnostic_text(const Affine& v, bool multiline = false);
std::string diagnostic_text(const PathElement& v, bool multiline = false);

}  // namespace platform::geometry

namespace model::vector {

using platform::geometry::diagnostic_text;

std::string diagnostic_text(MixMode v, bool multiline = false);
std::string diagnostic_text(FillRule v, bool multiline = false);
std::string diagnostic_text(CornerKind v, bool multiline = false);
std::string diagnostic_text(GradientKind v, bool multiline = false);
std::string diagnostic_text(Extend v, bool multiline = false);
std::string diagnostic_text(LineCap v, bool multiline = false);
std::string diagnostic_text(LineJoin v, bool multiline = false);
std::string diagnostic_text(StrokeAlign v, bool multiline = false);
std::string diagnostic_text(ArrowKind v, bool multiline = false);
std::string diagnostic_text(ParagraphAlign v, bool multiline = false);
std::string diagnostic_text(Caps v, bool multiline = false);
std::string diagnostic_text(CharPosition v, bool multiline = false);

// A field's value; a file's bytes are shown by their count.
template <class T>
std::string field_text(const T& value, bool multiline) {
    return diagnostic_format::value_text(value, multiline);
}
inline std::string field_text(const std::shared_ptr<const std::vector<std::uint8_t>>& bytes, bool) {
    return fmt::format("<{} bytes>", bytes ? bytes->size() : 0);
}

// `Name { field: value, ... }` over the list of `R`, under the given name.
template <Listed R>
std::string fields_text(std::string_view name, const R& v, bool multiline) {
    diagnostic_format::Record out(name, multiline);
    each_field(v, [&](const auto& entry, const auto& value) { out.raw(entry.key, field_text(value, multiline)); });
    return out.finish();
}

// `Name(value, ...)` over the list of `R`, or `Name` alone for a record without fields.
template <Listed R>
std::string values_text(std::string_view name, const R& v, bool multiline) {
    std::string out(name);
    std::string_view separator = "(";
    each_field(v, [&](const auto&, const auto& value) {
        out += separator;
        out += diagnostic_format::value_text(value, multiline);
        separator = ", ";
    });
    if (separator != "(") out += ')';
    return out;
}

template <Listed R>
std::string record_text(const R& v, bool multiline) {
    return fields_text(kFields<R>.name, v, multiline);
}

template <Union U>
std::string union_text(const U& u, bool multiline) {
    const auto& variant = variant_of(u);
    const Alternative& alternative = kAlternatives<U>[variant.index()];
    return std::visit(
        [&](const auto& data) {
            switch (alternative.shown) {
                case Shown::Record: return fields_text(alternative.name, data, multiline);
                case Shown::Wrapped: return diagnostic_format::wrapped(alternative.name, data, multiline);
                case Shown::Values: break;
            }
            return values_text(alternative.name, data, multiline);
        },
        variant);
}

template <Listed R>
std::string diagnostic_text(const R& v, bool multiline = false) {
    return record_text(v, multiline);
}

template <Union U>
std::string diagnostic_text(const U& u, bool multiline = false) {
    return union_text(u, multiline);
}

}  // namespace model::vector
