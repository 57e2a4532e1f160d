/*
 * Turns parsed values into numbers, strings, fixed-size tuples and word indexes, or into a
 * ReadError whose text tells what was found and what was expected. The readers test the type of a
 * value first and build a message only on failure, mostly through describe and the small functions
 * that make each kind of error. ReadStyle is handed all the way down and settles the wording as
 * well as a few choices of what is accepted. No state is kept between calls.
 */
#include "platform/json_read.hpp"

#include <limits>
#include <optional>

#include "platform/hex.hpp"
#include "platform/number_text.hpp"

namespace platform::json {

// Rust-style debug quoting: quotes, backslashes and control characters escaped.
std::string debug_quoted(std::string_view s) { return "\"" + debug_escaped(s) + "\""; }

std::string debug_escaped(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        // Where char is signed, bytes from 0x80 up would be negative, pass the test for control
        // characters below and index the digit table before its start.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\u{";
                    if (c >= 0x10) out += kLowerHexDigits[c >> 4];
                    out += kLowerHexDigits[c & 0xF];
                    out += '}';
                } else {
                    out += ch;
                }
        }
    }
    return out;
}

// Names a found value for an error text: scalars with their content, arrays and objects by kind
// alone, so a large container does not swell the message.
std::string describe(const Value& v, const ReadStyle& style) {
    using T = Value::Type;
    std::string out;
    switch (v.type()) {
        case T::Null: return std::string(style.null_text);
        case T::Boolean: return v.get<bool>() ? "boolean `true`" : "boolean `false`";
        case T::Unsigned:
            out = "integer `";
            append_integer(out, static_cast<unsigned long long>(v.get<std::uint64_t>()));
            return out + "`";
        case T::Signed:
            out = "integer `";
            append_integer(out, static_cast<long long>(v.get<std::int64_t>()));
            return out + "`";
        case T::Float: return "floating point `" + format_plain_decimal(v.get<double>()) + "`";
        case T::String: return "string " + debug_quoted(v.str());
        case T::Array: return "sequence";
        case T::Object: return "map";
    }
    return out;
}

ReadError missing_field(std::string_view key) { return {"missing field `" + std::string(key) + "`"}; }

// A key or a name that came from the input is escaped: it may reach a log line.
ReadError duplicate_field(std::string_view key) { return {"duplicate field `" + debug_escaped(key) + "`"}; }

// For a value of the wrong kind; invalid_value is for the right kind outside its range. read_i64
// gives the first for a string and the second for 9223372036854775808.
ReadError invalid_type(const Value& found, std::string_view expected, const ReadStyle& style) {
    return {"invalid type: " + describe(found, style) + ", expected " + std::string(expected)};
}

ReadError invalid_value(const Value& found, std::string_view expected, const ReadStyle& style) {
    return {"invalid value: " + describe(found, style) + ", expected " + std::string(expected)};
}

ReadError invalid_length(std::size_t length, std::string_view expected) {
    return {"invalid length " + std::to_string(length) + ", expected " + std::string(expected)};
}

// Words the list by its length: two names are joined by "or", and from three on the text is "one
// of" with commas between. An empty list has a wording of its own.
std::string expected_names(std::span<const std::string_view> names) {
    auto tick = [](std::string_view n) { return "`" + std::string(n) + "`"; };
    if (names.empty()) return "there are no variants";
    if (names.size() == 1) return tick(names[0]);
    if (names.size() == 2) return tick(names[0]) + " or " + tick(names[1]);
    std::string out = "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) out += ", ";
        out += tick(names[i]);
    }
    return out;
}

ReadError unknown_variant(std::string_view name, std::span<const std::string_view> names) {
    return {"unknown variant `" + debug_escaped(name) + "`, expected " + expected_names(names)};
}

ReadError unknown_field(std::string_view key, std::span<const std::string_view> names) {
    return {"unknown field `" + debug_escaped(key) + "`, expected " + expected_names(names)};
}

std::string surplus_expected(std::size_t field_count, const ReadStyle& style) {
    if (style.surplus == ReadStyle::Surplus::FewerInArray) return "fewer elements in array";
    if (field_count == 1) return "1 element in sequence";
    return std::to_string(field_count) + " elements in sequence";
}

std::string fields_expected(std::string_view name, std::size_t field_count) {
    std::string out(name);
    out += " with ";
    out += std::to_string(field_count);
    out += field_count == 1 ? " element" : " elements";
    return out;
}

Read<double> read_f64(const Value& v, const ReadStyle& style) {
    if (v.is_number()) return v.get<double>();
    return tl::unexpected(invalid_type(v, "f64", style));
}

// Takes an integer whichever way it is stored: 5 held as Signed or as Unsigned gives 5, and -5
// gives nothing. The sign is tested before the cast, which would turn -1 into 2^64 - 1.
std::optional<std::uint64_t> non_negative_integer(const Value& v) {
    if (v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (v.is_number_integer() && v.get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(v.get<std::int64_t>());
    return std::nullopt;
}

Read<std::uint32_t> read_u32(const Value& v, const ReadStyle& style) {
    return read_unsigned<std::uint32_t>(v, "u32", style);
}

Read<std::uint64_t> read_u64(const Value& v, const ReadStyle& style) {
    return read_unsigned<std::uint64_t>(v, "u64", style);
}

Read<std::int64_t> read_i64(const Value& v, const ReadStyle& style) {
    if (v.type() == Value::Type::Signed) return v.get<std::int64_t>();
    if (v.is_number_unsigned()) {
        // 9223372036854775807 still passes; one more is an integer that does not fit, hence an
        // invalid value and not an invalid type.
        if (v.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int64_t>::max()}) {
            return v.get<std::int64_t>();
        }
        return tl::unexpected(invalid_value(v, "i64", style));
    }
    return tl::unexpected(invalid_type(v, "i64", style));
}

Read<bool> read_bool(const Value& v, const ReadStyle& style) {
    if (v.is_boolean()) return v.get<bool>();
    return tl::unexpected(invalid_type(v, "a boolean", style));
}

Read<std::string> read_string(const Value& v, const ReadStyle& style) {
    if (v.is_string()) return v.get<std::string>();
    return tl::unexpected(invalid_type(v, "a string", style));
}

namespace {

std::string tuple_name(std::size_t size, const ReadStyle& style) {
    return style.tuple == ReadStyle::Tuple::SequenceOfF64 ? "a sequence of " + std::to_string(size) + " f64 values"
                                                          : "an array of length " + std::to_string(size);
}

}  // namespace

// Fills `out` from the front and checks the length last, so a bad entry is reported ahead of a
// wrong count: with room for 3, [1, "x"] fails on "x" and not on length 2. On failure `out` may
// already hold some of the numbers.
ReadStatus read_f64_tuple(const Value& v, std::span<double> out, const ReadStyle& style) {
    if (!v.is_array()) return tl::unexpected(invalid_type(v, tuple_name(out.size(), style), style));
    const auto& items = v.items();
    for (std::size_t i = 0; i < out.size() && i < items.size(); ++i) {
        if (!items[i].is_number()) return tl::unexpected(invalid_type(items[i], "f64", style));
        out[i] = items[i].get<double>();
    }
    if (items.size() < out.size()) return tl::unexpected(invalid_length(items.size(), tuple_name(out.size(), style)));
    if (items.size() > out.size()) {
        return tl::unexpected(invalid_length(items.size(), surplus_expected(out.size(), style)));
    }
    return {};
}

// Gives the index in `words` of a name written as a string or as the key of a one-member map. With
// the words up and down, "down" and {"down": null} both give 1.
Read<std::size_t> read_word(const Value& v, std::span<const std::string_view> words, const ReadStyle& style) {
    std::string_view name;
    if (v.is_string()) {
        name = v.str();
    } else if (v.is_object()) {
        auto entries = members(v);
        if (entries.size() != 1) {
            return tl::unexpected(ReadError{"invalid value: map, expected map with a single key"});
        }
        name = entries.front().first;
        const Value& body = entries.front().second;
        // A body of {} counts as no content only where the style says so; otherwise it must be
        // null.
        bool unit = body.is_null() || (style.word_body_accepts_empty_object && body.is_object() && body.empty());
        // The name is matched first, as the variant is identified before its body is read.
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] == name) {
                if (!unit) return tl::unexpected(invalid_type(body, "unit", style));
                return i;
            }
        }
        return tl::unexpected(unknown_variant(name, words));
    } else {
        return tl::unexpected(invalid_type(v, "string or map", style));
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == name) return i;
    }
    return tl::unexpected(unknown_variant(name, words));
}

// Accepts a name or, where the style allows, its index: with 3 words, 2 gives 2 and 3 is an
// invalid value. A negative number is an invalid type, as is each number when indexes are not
// accepted.
Read<std::size_t> read_variant_index(const Value& v, std::span<const std::string_view> words, const ReadStyle& style) {
    if (v.is_string()) {
        const auto& name = v.str();
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (words[i] == name) return i;
        }
        return tl::unexpected(unknown_variant(name, words));
    }
    auto n = non_negative_integer(v);
    if (n && style.variant_index_accepted) {
        if (*n < words.size()) return static_cast<std::size_t>(*n);
        return tl::unexpected(invalid_value(v, "variant index 0 <= i < " + std::to_string(words.size()), style));
    }
    return tl::unexpected(invalid_type(v, "variant identifier", style));
}

Read<std::size_t> read_tag(const Value& v, std::span<const std::string_view> words, std::string_view enum_name,
                           const ReadStyle& style) {
    if (v.is_object()) {
        std::optional<std::size_t> variant;
        // The scan goes on after the tag is found, since a second "type" is an error. Members with
        // other keys are passed over unread.
        for (const auto& [key, item] : members(v)) {
            if (key != "type") continue;
            if (variant) return tl::unexpected(duplicate_field("type"));
            auto r = read_variant_index(item, words, style);
            if (!r) return r;
            variant = *r;
        }
        if (!variant) return tl::unexpected(missing_field("type"));
        return *variant;
    }
    if (v.is_array()) {
        // In the array form the tag is the first entry, so an empty array is reported as lacking
        // the "type" field.
        if (v.empty()) return tl::unexpected(missing_field("type"));
        return read_variant_index(v.items().front(), words, style);
    }
    return tl::unexpected(invalid_type(v, enum_name, style));
}

}  // namespace platform::json
