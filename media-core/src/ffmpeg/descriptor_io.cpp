/*
 * Lets FFmpeg read, write and seek through a plain file descriptor. Each context owns a Cursor
 * with its own position, and the callbacks pass that position to pread and pwrite, so several
 * contexts can share one descriptor without moving each other. The descriptor itself is borrowed
 * and never closed here.
 */
#include "descriptor_io.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace media_core::ffmpeg {

namespace {

constexpr int kBufferBytes = 1 << 16;

struct Cursor {
    int fd;
    std::int64_t position = 0;
};

int read_at(void* opaque, std::uint8_t* buf, int size) {
    auto* c = static_cast<Cursor*>(opaque);
    ssize_t n;
    do {
        n = ::pread(c->fd, buf, std::size_t(size), c->position);
    } while (n < 0 && errno == EINTR);
    // FFmpeg expects a negative code at the end of the file, not a count of zero.
    if (n < 0) return AVERROR(errno);
    if (n == 0) return AVERROR_EOF;
    c->position += n;
    return int(n);
}

int write_at(void* opaque, std::uint8_t* buf, int size) {
    auto* c = static_cast<Cursor*>(opaque);
    int done = 0;
    // pwrite may take fewer bytes than asked, so the loop goes on until the whole block is
    // written; a result of zero becomes EIO rather than an endless loop.
    while (done < size) {
        const ssize_t n = ::pwrite(c->fd, buf + done, std::size_t(size - done), c->position);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return AVERROR(n < 0 ? errno : EIO);
        done += int(n);
        c->position += n;
    }
    return done;
}

std::int64_t seek_to(void* opaque, std::int64_t offset, int whence) {
    auto* c = static_cast<Cursor*>(opaque);
    // FFmpeg asks for the file size through the seek callback; the position must not change then.
    if (whence & AVSEEK_SIZE) {
        const off_t end = ::lseek(c->fd, 0, SEEK_END);
        return end < 0 ? AVERROR(errno) : std::int64_t(end);
    }
    switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET: break;
        case SEEK_CUR: offset += c->position; break;
        case SEEK_END: {
            const off_t end = ::lseek(c->fd, 0, SEEK_END);
            if (end < 0) return AVERROR(errno);
            offset += end;
            break;
        }
        default: return AVERROR(EINVAL);
    }
    if (offset < 0) return AVERROR(EINVAL);
    c->position = offset;
    return offset;
}

int open_again(AVFormatContext* format, AVIOContext** pb, const char*, int flags, AVDictionary**) {
    DescriptorIo io = descriptor_io(*static_cast<int*>(format->opaque), (flags & AVIO_FLAG_WRITE) != 0);
    if (!io) return AVERROR(ENOMEM);
    *pb = io.release();
    return 0;
}

int close_again(AVFormatContext*, AVIOContext* pb) {
    IoCloser{}(pb);
    return 0;
}

}  // namespace

void IoCloser::operator()(AVIOContext* io) const {
    if (!io) return;
    avio_flush(io);
    delete static_cast<Cursor*>(io->opaque);
    // Freed through the context, since FFmpeg may have replaced the buffer it was first given.
    av_freep(&io->buffer);
    avio_context_free(&io);
}

DescriptorIo descriptor_io(int fd, bool writable) {
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    if (!buffer) return nullptr;
    auto* cursor = new Cursor{fd};
    AVIOContext* io = avio_alloc_context(buffer, kBufferBytes, writable ? 1 : 0, cursor, read_at, write_at, seek_to);
    if (!io) {
        delete cursor;
        av_free(buffer);
        return nullptr;
    }
    io->seekable = AVIO_SEEKABLE_NORMAL;
    return DescriptorIo(io);
}

// Only the pointer is stored, so the int must outlive the format's use of these callbacks.
void route_reopens_to(AVFormatContext* format, int* fd) {
    format->opaque = fd;
    format->io_open = open_again;
    format->io_close2 = close_again;
}

}  // namespace media_core::ffmpeg
