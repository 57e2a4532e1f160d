#pragma once
// An animated GIF written to its file one palette frame at a time: GIF89a, a logical screen
// of the frames' size with the minimal two-entry black global table, looping forever;
// each frame covers the whole screen with its own palette, is shown for its delay and is
// cleared to the background afterwards, so clear areas never keep the frame before.
// The target is replaced only by `finish`; an encoder dropped before, or after any
// failure, writes nothing more and leaves the target as it was.

#include <gif_lib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gif_palette.hpp"
#include "gif_sink.hpp"
#include "platform/atomic_file.hpp"
#include "platform/expected.hpp"

namespace exports {

// Why a frame wider or taller than a GIF can hold is refused.
inline constexpr std::string_view kTextGifSizeRefused = "The Image's dimensions are either too small or too large";

class GifEncoder {
public:
    // Writes into `file`. Every failure is a text for the user: the file's error, or
    // giflib's as a picture write error.
    [[nodiscard]] static tl::expected<GifEncoder, std::string> create(platform::AtomicFile file, std::uint16_t width,
                                                                      std::uint16_t height);
    GifEncoder(GifEncoder&& other) noexcept;
    GifEncoder& operator=(GifEncoder&&) = delete;
    GifEncoder(const GifEncoder&) = delete;
    ~GifEncoder();

    // `frame` holds width × height indices; `delay` is in hundredths of a second.
    [[nodiscard]] tl::expected<void, std::string> add_frame(const PaletteFrame& frame, std::uint16_t delay);
    // The trailer written and the target replaced; the encoder is spent afterwards.
    [[nodiscard]] tl::expected<void, std::string> finish() &&;

private:
    GifEncoder(GifFileType* gif, std::unique_ptr<GifSink> sink, std::uint16_t width, std::uint16_t height);
    // The failure's text; nothing more is written afterwards.
    std::string failed(int gif_error);

    GifFileType* gif_ = nullptr;
    std::unique_ptr<GifSink> sink_;  // where giflib writes; kept in place across moves
    std::uint16_t width_ = 0, height_ = 0;
};

}  // namespace exports
