#pragma once
// A demuxer over one opened media file. FFmpeg reaches the file only through its `file`
// protocol (the only protocol allowed) and through the descriptor already checked by
// `open_media_file`, and only the movie and sound demuxers below may read it: no
// network, no `concat:`, no playlist that names other files.

#include <atomic>
#include <string>

#include "ffmpeg/handles.hpp"
#include "media-core/media_error.hpp"
#include "media-core/media_file.hpp"
#include "platform/expected.hpp"

namespace media_core::ffmpeg {

// Opened and its streams read; `Unsupported` "the system cannot read this file" when no
// allowed demuxer takes it. Once `stop` (when given) is set, FFmpeg gives up at its next
// read or step, an open it cuts short is `Cancelled`, and the context's later reads fail;
// the flag must outlive the context.
tl::expected<FormatInput, MediaError> open_format_input(const MediaFile& file, const std::atomic<bool>* stop = nullptr);

// Silences FFmpeg's own log, once per process.
void quiet_library();

// FFmpeg's text of an error code.
std::string error_text(int code);

}  // namespace media_core::ffmpeg
