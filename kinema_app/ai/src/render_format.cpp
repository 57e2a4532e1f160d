/*
 * Maps render formats to the words used in arguments and to their labels, and tells whether a
 * format can be encoded with a given set of codecs. One table serves both directions, with a
 * format's number as the row index.
 */
#include "ai/render_format.hpp"

#include <algorithm>
#include <cstddef>

#include "media-core/export_preset.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace ai {

namespace {

using model::UiRow;

struct FormatRow {
    std::string_view word;
    UiRow label;
};

// In the order of the formats.
constexpr FormatRow kFormats[] = {
    {"h264", UiRow::FormatMp4},
    {"hevc", UiRow::FormatSmallerMp4},
    {"prores", UiRow::FormatProRes},
    {"prores4444", UiRow::FormatProRes4444},
    {"hevc-alpha", UiRow::FormatHevcAlpha},
    {"png", UiRow::FormatPngPictures},
    {"gif", UiRow::FormatAnimatedGif},
    {"lottie", UiRow::FormatLottie},
};

}  // namespace

std::optional<RenderFormat> render_format_from_name(std::string_view name) {
    // The position found becomes the enum value, so moving a row changes the format its word
    // selects: "gif" stands at index 6 and yields format 6. The match is exact, including case.
    for (std::size_t i = 0; i < std::size(kFormats); ++i)
        if (kFormats[i].word == name) return static_cast<RenderFormat>(i);
    return std::nullopt;
}

std::string_view render_format_label(RenderFormat format) {
    return model::ui_text(kFormats[static_cast<std::size_t>(format)].label);
}

bool render_format_encodable(RenderFormat format, std::span<const media_core::VideoCodec> codecs) {
    const std::optional<std::string_view> preset_id = exports::preset_for_format(format);
    // A format without a preset needs no codec from the list.
    if (!preset_id) return true;
    const media_core::ExportPreset* preset = media_core::export_preset_by_id(*preset_id);
    return !preset || std::find(codecs.begin(), codecs.end(), preset->codec) != codecs.end();
}

}  // namespace ai
