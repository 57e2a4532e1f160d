#pragma once
// Action descriptors: self-describing trees of keyed, typed values inside PSD blocks and
// resources. A tree owns everything in it; items keep their file order and duplicates.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pictures/psd/byte_cursor.hpp"
#include "platform/box.hpp"

namespace pictures::psd {

using ByteString = std::vector<std::uint8_t>;

ByteString byte_string(std::string_view text);

struct DescriptorValue;

struct Descriptor {
    std::string name;
    ByteString class_id;
    std::vector<std::pair<ByteString, DescriptorValue>> items;
};

namespace value {
struct List {
    std::vector<DescriptorValue> elements;
};
struct Double {
    double value = 0;
};
struct UnitFloat {
    FourCC unit{};
    double value = 0;
};
struct Text {
    std::string text;
};
struct Enum {
    ByteString type_id;
    ByteString value_id;
};
struct Integer {
    std::int32_t value = 0;
};
struct LargeInteger {
    std::int64_t value = 0;
};
struct Bool {
    bool value = false;
};
struct Class {
    std::string name;
    ByteString class_id;
};
// "alis" or "tdta".
struct Raw {
    FourCC type_key{};
    ByteString data;
};
// The reference's bytes from its item count to its end, validated but not interpreted.
struct Reference {
    ByteString data;
};
struct UnitFloats {
    FourCC unit{};
    std::vector<double> values;
};
}  // namespace value

struct DescriptorValue {
    std::variant<platform::Box<Descriptor>, value::List, value::Double, value::UnitFloat, value::Text, value::Enum,
                 value::Integer, value::LargeInteger, value::Bool, value::Class, value::Raw, value::Reference,
                 value::UnitFloats>
        v;
};

inline constexpr std::uint32_t kMaxDescriptorDepth = 32;
inline constexpr std::uint32_t kMaxDescriptorUnits = 0x100000;
inline constexpr std::uint64_t kDescriptorBudget = 200000;

// Values one top-level read may still announce.
struct ValueBudget {
    std::uint64_t left = kDescriptorBudget;
};

Result<ByteString> read_descriptor_id(ByteCursor& cursor);
Result<Descriptor> read_descriptor(ByteCursor& cursor, std::uint32_t depth, ValueBudget& budget);
Result<DescriptorValue> read_descriptor_value(ByteCursor& cursor, const FourCC& type_key, std::uint32_t depth,
                                              ValueBudget& budget);
// Version 16, then a descriptor at depth 0 with a fresh budget; later bytes are ignored.
Result<Descriptor> read_versioned_descriptor(Bytes bytes);
std::optional<Descriptor> try_read_versioned_descriptor(Bytes bytes);

// Lookups: the first item with the key decides; a value of another kind finds nothing.
const DescriptorValue* find_item(const Descriptor& d, std::string_view key);
// Double and UnitFloat as stored, Integer and LargeInteger converted.
std::optional<double> number_by_key(const Descriptor& d, std::string_view key);
std::optional<bool> bool_by_key(const Descriptor& d, std::string_view key);
std::optional<std::string> text_by_key(const Descriptor& d, std::string_view key);
const Descriptor* descriptor_by_key(const Descriptor& d, std::string_view key);
const value::List* list_by_key(const Descriptor& d, std::string_view key);
// Truncated toward zero, saturated to 32 bits, NaN as 0.
std::int32_t integer_from_number(double x);

}  // namespace pictures::psd
