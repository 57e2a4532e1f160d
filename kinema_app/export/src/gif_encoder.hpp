#pragma once
// An animated GIF built in memory, one palette frame at a time: GIF89a, a logical screen
// of the frames' size with the minimal two-entry black global table, looping forever;
// each frame covers the whole screen with its own palette, is shown for its delay and is
// cleared to the background afterwards, so clear areas never keep the frame before.

#include <gif_lib.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gif_palette.hpp"
#include "platform/expected.hpp"

namespace exports {

class GifEncoder {
public:
    // Sides below 65536; fails with giflib's error text.
    [[nodiscard]] static tl::expected<GifEncoder, std::string> create(std::uint16_t width, std::uint16_t height);
    GifEncoder(GifEncoder&& other) noexcept;
    GifEncoder& operator=(GifEncoder&&) = delete;
    GifEncoder(const GifEncoder&) = delete;
    ~GifEncoder();

    // `frame` holds width × height indices; `delay` is in hundredths of a second.
    [[nodiscard]] tl::expected<void, std::string> add_frame(PaletteFrame& frame, std::uint16_t delay);
    // The whole file, trailer included; the encoder is spent afterwards.
    [[nodiscard]] tl::expected<std::vector<std::uint8_t>, std::string> finish() &&;

private:
    GifEncoder(GifFileType* gif, std::unique_ptr<std::vector<std::uint8_t>> out, std::uint16_t width,
               std::uint16_t height);

    GifFileType* gif_ = nullptr;
    std::unique_ptr<std::vector<std::uint8_t>> out_;  // where giflib appends; kept in place across moves
    std::uint16_t width_ = 0, height_ = 0;
};

}  // namespace exports
