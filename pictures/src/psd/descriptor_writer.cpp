/*
 * Serialises a descriptor tree by appending to a growing byte buffer, in the layout that the
 * descriptor reader parses. Descriptors and values are written by two functions that call each
 * other for nested data, and each value is preceded by its four-byte type key. Field order, counts
 * and id lengths have to mirror the reader, since a mismatch would shift everything that follows.
 */
#include "pictures/psd/descriptor_writer.hpp"

#include <bit>

#include "pictures/psd/big_endian.hpp"
#include "pictures/psd/unicode_string.hpp"
#include "platform/overloaded.hpp"

namespace pictures::psd {

namespace {

// The bit pattern is pushed unchanged, so -0.0 keeps its sign.
void push_f64_be(Buffer& b, double v) { push_u64(b, std::bit_cast<std::uint64_t>(v)); }
void push_four(Buffer& b, const FourCC& key) { b.insert(b.end(), key.begin(), key.end()); }

}  // namespace

// Appends four zero bytes and returns their offset, so that a length can be filled in once the
// content is known. An offset stays valid when the buffer reallocates, which a pointer would not.
std::size_t push_length_placeholder(Buffer& buffer) {
    const std::size_t at = buffer.size();
    buffer.insert(buffer.end(), 4, 0);
    return at;
}

// Widens one byte to two with the high byte first: 0x41 becomes 00 41.
void push_u16_be_byte(Buffer& buffer, std::uint8_t value) {
    buffer.push_back(0);
    buffer.push_back(value);
}

void push_u32_be(Buffer& buffer, std::uint32_t value) {
    // The highest byte goes first: 0x01020304 is pushed as 01 02 03 04.
    for (int shift = 24; shift >= 0; shift -= 8) buffer.push_back(std::uint8_t(value >> shift));
}

void push_bytes(Buffer& buffer, std::span<const std::uint8_t> bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

void write_descriptor_id(Buffer& buffer, std::span<const std::uint8_t> id) {
    // Four-byte ids are written with length 0, which read_descriptor_id turns back into 4; a
    // seven-byte id is written with length 7.
    push_u32_be(buffer, id.size() == 4 ? 0 : std::uint32_t(id.size()));
    push_bytes(buffer, id);
}

void write_descriptor(Buffer& buffer, const Descriptor& d) {
    write_unicode_string(buffer, d.name);
    write_descriptor_id(buffer, d.class_id);
    push_u32_be(buffer, std::uint32_t(d.items.size()));
    for (const auto& [key, value] : d.items) {
        write_descriptor_id(buffer, key);
        write_descriptor_value(buffer, value);
    }
}

void write_descriptor_value(Buffer& b, const DescriptorValue& value) {
    // The visitor has one lambda per value type. A new alternative in the variant needs its own
    // lambda here and a matching branch in read_descriptor_value.
    std::visit(platform::Overloaded{
                   [&](const platform::Box<Descriptor>& d) {
                       // The reader accepts "GlbO" as well and stores it in the same alternative,
                       // so both are written as "Objc".
                       push_four(b, fourcc("Objc"));
                       write_descriptor(b, *d);
                   },
                   [&](const value::List& l) {
                       push_four(b, fourcc("VlLs"));
                       push_u32_be(b, std::uint32_t(l.elements.size()));
                       for (const DescriptorValue& e : l.elements) write_descriptor_value(b, e);
                   },
                   [&](const value::Double& x) {
                       push_four(b, fourcc("doub"));
                       push_f64_be(b, x.value);
                   },
                   [&](const value::UnitFloat& x) {
                       push_four(b, fourcc("UntF"));
                       push_four(b, x.unit);
                       push_f64_be(b, x.value);
                   },
                   [&](const value::Text& x) {
                       push_four(b, fourcc("TEXT"));
                       write_unicode_string(b, x.text);
                   },
                   [&](const value::Enum& x) {
                       push_four(b, fourcc("enum"));
                       write_descriptor_id(b, x.type_id);
                       write_descriptor_id(b, x.value_id);
                   },
                   [&](const value::Integer& x) {
                       push_four(b, fourcc("long"));
                       // Negative numbers go out as two's complement, so -1 becomes four 0xFF
                       // bytes.
                       push_u32_be(b, std::bit_cast<std::uint32_t>(x.value));
                   },
                   [&](const value::LargeInteger& x) {
                       push_four(b, fourcc("comp"));
                       push_u64(b, std::bit_cast<std::uint64_t>(x.value));
                   },
                   [&](const value::Bool& x) {
                       push_four(b, fourcc("bool"));
                       b.push_back(x.value ? 1 : 0);
                   },
                   [&](const value::Class& x) {
                       // A class read under "GlbC" is also written with this key.
                       push_four(b, fourcc("type"));
                       write_unicode_string(b, x.name);
                       write_descriptor_id(b, x.class_id);
                   },
                   [&](const value::Raw& x) {
                       push_four(b, x.type_key);
                       push_u32_be(b, std::uint32_t(x.data.size()));
                       push_bytes(b, x.data);
                   },
                   [&](const value::Reference& x) {
                       push_four(b, fourcc("obj "));
                       // No count is pushed here, because the stored bytes already begin with the
                       // one the reader captured.
                       push_bytes(b, x.data);
                   },
                   [&](const value::UnitFloats& x) {
                       push_four(b, fourcc("UnFl"));
                       push_four(b, x.unit);
                       push_u32_be(b, std::uint32_t(x.values.size()));
                       for (const double v : x.values) push_f64_be(b, v);
                   },
               },
               value.v);
}

Buffer write_versioned_descriptor(const Descriptor& descriptor) {
    Buffer b;
    // read_versioned_descriptor rejects any other version number.
    push_u32_be(b, 16);
    write_descriptor(b, descriptor);
    return b;
}

}  // namespace pictures::psd
