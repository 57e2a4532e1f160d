#pragma once
// A parsed cube colour look-up table and the text it was read from. Built once by the
// cube reader and never changed afterwards, so every holder shares it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace color_core {

using Rgb = std::array<float, 3>;

struct Table1d {
    std::size_t size = 0;  // 2 to 65536
    std::vector<Rgb> data;  // `size` entries in the file's order
    bool operator==(const Table1d&) const = default;
};

struct Table3d {
    std::size_t size = 0;  // 2 to 129
    std::vector<Rgb> data;  // size³ entries, red fastest, then green, then blue
    bool operator==(const Table3d&) const = default;
};

// Every number is finite and at most 1000000 in size; max > min on every axis.
struct Lut {
    std::string title;  // at most 256 characters
    Rgb domain_min{};
    Rgb domain_max{};
    std::array<float, 2> cube_range{};  // low, high; used when both tables are present
    std::optional<Table1d> shaper;
    std::optional<Table3d> cube;  // at least one of the two is present
    bool operator==(const Lut&) const = default;
};

struct LutData {
    std::array<std::uint8_t, 32> id{};  // BLAKE3-256 of `cube`, byte for byte
    std::shared_ptr<const Lut> lut;  // never null in a built value
    std::shared_ptr<const std::string> cube;  // the cube text as given

    // Equal identifiers, tables and texts; one shared value always equals itself.
    bool operator==(const LutData& o) const;
};

}  // namespace color_core
