/*
 * Loads a whole font file into memory, walks the sfnt table directory at its start, changes bytes
 * in place and writes the result to another path. Both public functions share the file helpers and
 * repeat the same walk. Nothing is inserted or removed, so table offsets stay valid, and the
 * checksums in the directory keep their old values.
 */
#include "font_copies.hpp"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace text_engine::testing {

namespace {

std::vector<char> read_all(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::uint32_t be32(const char* p) {
    // Without the cast to unsigned char, a byte of 0x80 or more would sign-extend where char is
    // signed and fill the higher bits.
    const auto b = [&](int i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

void write_all(const std::string& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void copy_with_table_word(const std::string& from_file, const std::string& to_file, const char (&tag)[5],
                          std::size_t offset, std::uint16_t value) {
    std::vector<char> bytes = read_all(from_file);
    const std::size_t tables = (static_cast<unsigned char>(bytes[4]) << 8) | static_cast<unsigned char>(bytes[5]);
    for (std::size_t i = 0; i < tables; ++i) {
        const char* record = bytes.data() + 12 + 16 * i;
        if (std::memcmp(record, tag, 4) != 0) continue;
        // A directory record holds tag, checksum, offset and length, four bytes each, so the
        // offset sits at record + 8 and counts from the start of the file.
        const std::size_t at = be32(record + 8) + offset;
        bytes[at] = static_cast<char>(value >> 8);
        bytes[at + 1] = static_cast<char>(value & 0xFF);
    }
    write_all(to_file, bytes);
}

void copy_with_renamed_table(const std::string& from_file, const std::string& to_file, const char (&from)[5],
                             const char (&to)[5]) {
    std::vector<char> bytes = read_all(from_file);
    const std::size_t tables = (static_cast<unsigned char>(bytes[4]) << 8) | static_cast<unsigned char>(bytes[5]);
    for (std::size_t i = 0; i < tables; ++i) {
        char* tag = bytes.data() + 12 + 16 * i;
        if (std::memcmp(tag, from, 4) == 0) std::memcpy(tag, to, 4);
    }
    write_all(to_file, bytes);
}

}  // namespace text_engine::testing
