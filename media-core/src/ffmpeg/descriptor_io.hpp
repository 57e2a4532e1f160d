#pragma once
// FFmpeg I/O over a descriptor the caller keeps open: the muxer writes, seeks and (for
// moving the index to the front) reads the file without ever opening it by name.

#include <memory>

extern "C" {
#include <libavformat/avformat.h>
}

namespace media_core::ffmpeg {

struct IoCloser {
    void operator()(AVIOContext* io) const;
};
using DescriptorIo = std::unique_ptr<AVIOContext, IoCloser>;

// A context with its own position over `fd`; none when FFmpeg is out of memory.
DescriptorIo descriptor_io(int fd, bool writable);

// Makes every further file the muxer asks for a read context over `fd`.
void route_reopens_to(AVFormatContext* format, int* fd);

}  // namespace media_core::ffmpeg
