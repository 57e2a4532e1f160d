#pragma once
// Printable labels of four-character codes (box types, codec codes, pixel formats) for
// the messages of the media reader.

#include <cstdint>
#include <string>

namespace model {

// `code` holds the first character in file order in its lowest byte. Each byte from 32
// to 126 stands for itself, every other byte becomes "?"; the label is always four
// characters long.
std::string fourcc_label(std::uint32_t code);

}  // namespace model
