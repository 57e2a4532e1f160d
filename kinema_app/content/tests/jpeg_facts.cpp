// libjpeg reports errors by a long jump; the function that sets the jump point holds
// nothing with a destructor across it.

#include "jpeg_facts.hpp"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace content::testing {

namespace {

struct JumpingErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jump_out(j_common_ptr info) { std::longjmp(reinterpret_cast<JumpingErrors*>(info->err)->jump, 1); }

// The marker of the first frame header (0xC0 to 0xCF but the DHT, JPG and DAC markers), or 0.
int frame_marker(std::span<const std::uint8_t> b) {
    std::size_t at = 2;
    while (at + 4 <= b.size() && b[at] == 0xFF) {
        const int marker = b[at + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) return marker;
        at += 2 + (std::size_t(b[at + 2]) << 8 | b[at + 3]);
    }
    return 0;
}

bool decode(JumpingErrors& errors, std::span<const std::uint8_t> file, std::vector<JSAMPLE>& row, JpegFacts& facts) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jump_out;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    facts.width = info.output_width;
    facts.height = info.output_height;
    row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::optional<JpegFacts> jpeg_facts(std::span<const std::uint8_t> file) {
    if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8) return std::nullopt;
    JpegFacts facts;
    facts.baseline = frame_marker(file) == 0xC0;
    JumpingErrors errors{};
    std::vector<JSAMPLE> row;
    if (!decode(errors, file, row, facts)) return std::nullopt;
    return facts;
}

}  // namespace content::testing
