#pragma once
// The formats the render tool writes, by the words assistants use.

#include <optional>
#include <span>
#include <string_view>

#include "export/export_settings.hpp"
#include "media-core/movie_settings.hpp"

namespace ai {

using RenderFormat = exports::ExportFormat;

// "h264", "hevc", "prores", "prores4444", "hevc-alpha", "png", "gif", "lottie", matched
// byte for byte; none for any other word.
std::optional<RenderFormat> render_format_from_name(std::string_view name);
// "MP4 video", "Smaller MP4", … in the UI language in force.
std::string_view render_format_label(RenderFormat format);
// False only for a movie format whose preset's codec is not among `codecs`.
bool render_format_encodable(RenderFormat format, std::span<const media_core::VideoCodec> codecs);

}  // namespace ai
