#pragma once
// The colour look-up table of a "lut" effect: the cube text it was read from, its digest
// and the parsed table. Built once by the cube reader and never changed afterwards, so
// project copies share it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace model {

// 32 bytes that name a piece of content (a BLAKE3-256 digest or a picture's identifier).
using ContentId = std::array<std::uint8_t, 32>;

using Rgb = std::array<float, 3>;

struct Table1d {
    std::size_t size = 0;
    std::vector<Rgb> data;  // `size` entries in the file's order
    bool operator==(const Table1d&) const = default;
};

struct Table3d {
    std::size_t size = 0;
    std::vector<Rgb> data;  // size³ entries, red fastest, then green, then blue
    bool operator==(const Table3d&) const = default;
};

struct Lut {
    std::string title;
    Rgb domain_min{};
    Rgb domain_max{};
    std::array<float, 2> cube_range{};
    std::optional<Table1d> shaper;
    std::optional<Table3d> cube;
    bool operator==(const Lut&) const = default;
};

struct LutData {
    ContentId id{};                          // digest of `cube`
    std::shared_ptr<const Lut> lut;          // never null in a built value
    std::shared_ptr<const std::string> cube; // the cube text, byte for byte

    // Equal identifiers, tables and texts; one shared value always equals itself.
    bool operator==(const LutData& o) const;
};

// The diagnostic text of the records: name, then fields in declaration order between
// braces; `multiline` puts each field on a line of its own.
std::string diagnostic_text(const Table1d& table, bool multiline = false);
std::string diagnostic_text(const Table3d& table, bool multiline = false);
std::string diagnostic_text(const Lut& lut, bool multiline = false);
std::string diagnostic_text(const LutData& data, bool multiline = false);

}  // namespace model
