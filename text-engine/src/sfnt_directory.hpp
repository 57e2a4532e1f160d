#pragma once
// The sfnt container: which faces a font file holds and where each face's tables lie.

#include <cstdint>
#include <optional>
#include <vector>

#include "font_bytes.hpp"

namespace text_engine {

struct TableRecord {
    std::uint32_t tag = 0;
    std::uint32_t offset = 0;  // from the start of the file
    std::uint32_t length = 0;
};

struct FaceDirectory {
    std::vector<TableRecord> tables;

    const TableRecord* find(std::uint32_t tag) const;
    // The table's bytes, cut to what the file holds; nothing when it is absent or starts
    // past the end of the file.
    std::optional<FontBytes> table(const FontBytes& file, std::uint32_t tag) const;
};

// A face inside a font file: its index (0 for a single font) and where its header lies.
struct FaceLocation {
    std::uint32_t index = 0;
    std::uint32_t offset = 0;
};

// The faces a file holds: one at 0 for a single TrueType or OpenType font, the members of
// a collection whose header begins with version 0x00010000, "OTTO" or "true"; none for
// anything else.
std::vector<FaceLocation> face_locations(const FontBytes& file);

// The table directory of the face at `offset`.
std::optional<FaceDirectory> read_face_directory(const FontBytes& file, std::uint32_t offset);

}  // namespace text_engine
