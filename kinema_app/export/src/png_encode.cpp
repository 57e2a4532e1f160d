// libpng reports errors by a long jump; the function that sets the jump point holds
// nothing with a destructor.
#include "export/png_encode.hpp"

#include <csetjmp>
#include <cstring>

#include <fmt/format.h>
#include <png.h>
#include <zlib.h>

#include "platform/overloaded.hpp"

namespace exports {

namespace {

// Everything one encoding owns. libpng keeps this object's address for its error and write
// callbacks, and two copies would free the same structs, so it cannot be copied. The jump point
// and the message sit here rather than in write_png so that on_error can reach them.
struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<std::uint8_t> out;
    char message[256] = {};
    std::jmp_buf jump;

    PngWriter() = default;
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    // Also covers a half-made writer: libpng ignores a null write struct and skips a null info
    // struct.
    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

void on_error(png_structp png, png_const_charp text) {
    auto* w = static_cast<PngWriter*>(png_get_error_ptr(png));
    // The last byte is never written and stays zero, so a text of 300 bytes is kept as its first
    // 255 and still ends.
    std::strncpy(w->message, text != nullptr ? text : "", sizeof w->message - 1);
    std::longjmp(w->jump, 1);
}

void on_warning(png_structp, png_const_charp) {}

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* w = static_cast<PngWriter*>(png_get_io_ptr(png));
    bool stored = false;
    try {
        w->out.insert(w->out.end(), data, data + length);
        stored = true;
    } catch (...) {
        // No exception may cross libpng: the error is raised outside the handler.
    }
    if (!stored) png_error(png, "out of memory");
}

// The bytes go to memory, so nothing is held back; passing null instead would have libpng flush
// the io pointer as a FILE.
void flush(png_structp) {}

bool write_png(PngWriter& w, std::uint32_t width, std::uint32_t height, const std::uint8_t* pixels) {
    // Gives 0 when the point is set and 1 after on_error jumps, so a libpng failure in the calls
    // below comes out as false.
    if (setjmp(w.jump)) return false;
    png_set_write_fn(w.png, &w, append, flush);
    png_set_IHDR(w.png, w.info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(w.png, Z_BEST_SPEED);
    png_set_filter(w.png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_write_info(w.png, w.info);
    // Widened first: a width of 1073741824 times 4 would wrap to 0 in 32 bits.
    const std::size_t stride = std::size_t{width} * 4;
    for (std::uint32_t y = 0; y < height; ++y) png_write_row(w.png, pixels + y * stride);
    png_write_end(w.png, nullptr);
    return true;
}

PngEncodeError write_error(std::string message) {
    return PngEncodeError{pictures::PictureError{pictures::PictureError::Write{std::move(message)}}};
}

}  // namespace

std::string PngEncodeError::display() const {
    return std::visit(platform::Overloaded{
                          [](const BufferLength& e) {
                              return fmt::format("Invalid buffer length: expected {} got {} for {}x{} image",
                                                 e.expected, e.got, e.width, e.height);
                          },
                          [](const pictures::PictureError& e) { return e.display(); },
                      },
                      v);
}

tl::expected<std::vector<std::uint8_t>, PngEncodeError> encode_png_rgba8(std::uint32_t width, std::uint32_t height,
                                                                         std::span<const std::uint8_t> pixels) {
    std::uint64_t expected = 0;
    // Two 32-bit sides always fit in 64 bits, so it is the 4 bytes per pixel that can overflow:
    // 2^31 x 2^31 is 2^62, and four times that is 2^64.
    if (__builtin_mul_overflow(std::uint64_t{width}, std::uint64_t{height}, &expected) ||
        __builtin_mul_overflow(expected, std::uint64_t{4}, &expected)) {
        return tl::unexpected(
            PngEncodeError{pictures::PictureError{pictures::PictureError::TooLarge{pictures::too_large::kOverflow}}});
    }
    // write_png reads height rows of stride bytes unchecked, so the length must match exactly: 2 x
    // 2 needs 16.
    if (pixels.size() != expected) {
        return tl::unexpected(PngEncodeError{PngEncodeError::BufferLength{expected, pixels.size(), width, height}});
    }

    PngWriter w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &w, on_error, on_warning);
    if (w.png != nullptr) w.info = png_create_info_struct(w.png);
    // A null write struct leaves info null too, so one test catches both failures.
    if (w.info == nullptr) return tl::unexpected(write_error("out of memory"));
    if (!write_png(w, width, height, pixels.data())) return tl::unexpected(write_error(w.message));
    // A member is not moved implicitly on return; without the move the whole picture would be
    // copied.
    return std::move(w.out);
}

}  // namespace exports
