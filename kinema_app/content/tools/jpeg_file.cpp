// libjpeg reports errors by a long jump; the function that sets the jump point holds
// nothing with a destructor across it.

#include "jpeg_file.hpp"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace content_tool {

namespace {

// `manager` must stay the first member: libjpeg knows only its address, and `jump_out` casts that
// back to the whole struct.
struct JumpingErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Stands in for libjpeg's default error exit, which ends the process. The message is formatted
// before the jump, while `info` still describes the error.
[[noreturn]] void jump_out(j_common_ptr info) {
    auto* errors = reinterpret_cast<JumpingErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Compresses `rgb` into `out` (malloc'ed by libjpeg); false with `errors.message` set on failure.
bool compress(JumpingErrors& errors, std::uint32_t width, std::uint32_t height, const std::uint8_t* rgb, int quality,
              unsigned char** out, unsigned long* size) {
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jump_out;
    // Zero on the first pass, 1 when `jump_out` lands here. It is set before the first call that
    // can fail, and `errors` belongs to the caller, so the message outlasts this frame.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // With `*out` null and `*size` 0, libjpeg allocates the buffer itself.
    jpeg_mem_dest(&info, out, size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Picks the defaults from the input colour space, so that must be set first, and the quality
    // after.
    jpeg_set_defaults(&info);
    // TRUE caps the quantisation values at 255, as baseline requires.
    jpeg_set_quality(&info, quality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, though it only reads the row; `next_scanline` moves on
        // with each row written.
        auto* row = const_cast<JSAMPROW>(rgb + std::size_t(info.next_scanline) * width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

tl::expected<std::vector<std::uint8_t>, std::string> encode_baseline_jpeg(std::uint32_t width, std::uint32_t height,
                                                                          std::span<const std::uint8_t> rgba,
                                                                          int quality) {
    const std::size_t pixels = std::size_t(width) * height;
    if (width == 0 || height == 0 || rgba.size() != pixels * 4) {
        return tl::unexpected(std::string("the picture's bytes do not match its size"));
    }
    std::vector<std::uint8_t> rgb(pixels * 3);
    // Pixel 2 moves from bytes 8 to 10 of `rgba` to bytes 6 to 8 of `rgb`.
    for (std::size_t i = 0; i < pixels; ++i) {
        for (std::size_t c = 0; c < 3; ++c) rgb[i * 3 + c] = rgba[i * 4 + c];
    }
    JumpingErrors errors{};
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool done = compress(errors, width, height, rgb.data(), quality, &out, &size);
    std::vector<std::uint8_t> bytes;
    if (done) bytes.assign(out, out + size);
    std::free(out);
    if (!done) return tl::unexpected(std::string(errors.message));
    return bytes;
}

}  // namespace content_tool
