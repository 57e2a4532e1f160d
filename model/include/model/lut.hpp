#pragma once
// The colour look-up table of a "lut" effect (the cube reader's records, shared by every
// project copy) and the diagnostic text of its records.

#include <array>
#include <cstdint>
#include <string>

#include "color-core/lut.hpp"

namespace model {

// 32 bytes that name a piece of content (a BLAKE3-256 digest or a picture's identifier).
using ContentId = std::array<std::uint8_t, 32>;

using color_core::Lut;
using color_core::LutData;
using color_core::Rgb;
using color_core::Table1d;
using color_core::Table3d;

// The diagnostic text of the records: name, then fields in declaration order between
// braces; `multiline` puts each field on a line of its own.
std::string diagnostic_text(const Table1d& table, bool multiline = false);
std::string diagnostic_text(const Table3d& table, bool multiline = false);
std::string diagnostic_text(const Lut& lut, bool multiline = false);
std::string diagnostic_text(const LutData& data, bool multiline = false);

}  // namespace model
