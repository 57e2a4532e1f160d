#pragma once
// Descriptor trees back into bytes, and the big-endian appends that PSD sections are
// assembled with. Everything is appended to a growable buffer; nothing here can fail.

#include <cstdint>
#include <span>
#include <vector>

#include "pictures/psd/descriptor.hpp"

namespace pictures::psd {

using Buffer = std::vector<std::uint8_t>;

// Four-byte ids in the short form (length 0), others with their length.
void write_descriptor_id(Buffer& buffer, std::span<const std::uint8_t> id);
void write_descriptor(Buffer& buffer, const Descriptor& descriptor);
// The type key, then the payload.
void write_descriptor_value(Buffer& buffer, const DescriptorValue& value);
// Version 16, then the descriptor.
Buffer write_versioned_descriptor(const Descriptor& descriptor);

// Four zero bytes; returns their offset for patching a length in later.
std::size_t push_length_placeholder(Buffer& buffer);
// A 16-bit field whose value is below 256.
void push_u16_be_byte(Buffer& buffer, std::uint8_t value);
void push_u32_be(Buffer& buffer, std::uint32_t value);
void push_bytes(Buffer& buffer, std::span<const std::uint8_t> bytes);

}  // namespace pictures::psd
