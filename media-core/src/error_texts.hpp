#pragma once
// Name and display template of each variant of an error enumeration, indexed by code.

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace media_core::detail {

struct VariantText {
    std::string_view name;
    std::string_view text;  // with "{}" for the detail; none for a unit variant
    bool has_detail;
};

template <std::size_t N>
std::string display_of(const std::array<VariantText, N>& table, std::size_t code, std::string_view detail) {
    const VariantText& row = table.at(code);
    if (!row.has_detail) return std::string(row.text);
    return fmt::format(fmt::runtime(row.text), detail);
}

template <std::size_t N>
std::string debug_of(const std::array<VariantText, N>& table, std::size_t code, std::string_view detail_debug) {
    const VariantText& row = table.at(code);
    if (!row.has_detail) return std::string(row.name);
    return fmt::format("{}({})", row.name, detail_debug);
}

}  // namespace media_core::detail
