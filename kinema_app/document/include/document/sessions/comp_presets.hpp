#pragma once
// The sizes a new composition starts from, chosen by the preference `comp_preset`. Every
// preset runs at 30 frames a second.

#include <array>
#include <cstdint>
#include <string_view>

namespace document {

// Frames a second of every preset.
inline constexpr std::uint32_t kCompPresetRate = 30;

struct CompPreset {
    std::string_view id;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

inline constexpr std::array<CompPreset, 6> kCompPresets{{
    {"hd", 1920, 1080},
    {"vertical", 1080, 1920},
    {"square", 1080, 1080},
    {"post", 1080, 1350},
    {"uhd", 3840, 2160},
    {"hd720", 1280, 720},
}};

// The preset at `index`; an index past the table gives the last one.
constexpr const CompPreset& comp_preset(std::uint64_t index) {
    return kCompPresets[index < kCompPresets.size() ? index : kCompPresets.size() - 1];
}

}  // namespace document
