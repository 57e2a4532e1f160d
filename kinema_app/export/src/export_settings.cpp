/*
 * Looks up the export preset of a movie format in a table indexed by the format's value; a value
 * past the table's end has no preset.
 */
#include "export/export_settings.hpp"

#include <array>

namespace exports {

namespace {

// By format value, H264 to HevcAlpha.
constexpr std::array<std::string_view, 5> kMoviePresets = {
    "youtube_1080p", "smaller_hevc", "master_prores", "transparent_prores", "transparent_hevc",
};

}  // namespace

std::optional<std::string_view> preset_for_format(ExportFormat format) {
    const auto value = static_cast<std::size_t>(format);
    if (value >= kMoviePresets.size()) return std::nullopt;
    return kMoviePresets[value];
}

}  // namespace exports
