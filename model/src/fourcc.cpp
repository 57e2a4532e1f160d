/*
 * Turns a 32-bit code into four characters, lowest byte first, with '?' for bytes outside
 * printable ASCII: 0x31637661 gives "avc1".
 */
#include "model/fourcc.hpp"

namespace model {

std::string fourcc_label(std::uint32_t code) {
    std::string label(4, '?');
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>((code >> (8 * i)) & 0xFF);
        if (byte >= 32 && byte <= 126) label[static_cast<std::size_t>(i)] = static_cast<char>(byte);
    }
    return label;
}

}  // namespace model
