#include "gif_encoder.hpp"

#include <array>
#include <memory>
#include <utility>

#include <fmt/format.h>

namespace exports {

namespace {

int append(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + count);
    return count;
}

std::string gif_failure(int error) {
    const char* text = GifErrorString(error);
    return text != nullptr ? std::string(text) : fmt::format("GIF error {}", error);
}

struct MapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorMap = std::unique_ptr<ColorMapObject, MapFree>;

// giflib takes tables of 2, 4, .. 256 entries; the entries past the palette are black.
ColorMap color_map(const std::vector<PaletteColor>& colors) {
    int size = 2;
    while (size < static_cast<int>(colors.size())) size *= 2;
    std::array<GifColorType, 256> entries{};
    for (std::size_t i = 0; i < colors.size() && i < entries.size(); ++i) {
        entries[i] = GifColorType{colors[i].r, colors[i].g, colors[i].b};
    }
    return ColorMap(GifMakeMapObject(size, entries.data()));
}

// The NETSCAPE2.0 application extension with a loop count of 0: repeat forever.
int put_loop_forever(GifFileType* gif) {
    static const GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kLoop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, sizeof kName, kName) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR) {
        return GIF_ERROR;
    }
    return GIF_OK;
}

}  // namespace

GifEncoder::GifEncoder(GifFileType* gif, std::unique_ptr<std::vector<std::uint8_t>> out, std::uint16_t width,
                       std::uint16_t height)
    : gif_(gif), out_(std::move(out)), width_(width), height_(height) {}

GifEncoder::GifEncoder(GifEncoder&& other) noexcept
    : gif_(std::exchange(other.gif_, nullptr)), out_(std::move(other.out_)), width_(other.width_),
      height_(other.height_) {}

GifEncoder::~GifEncoder() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

tl::expected<GifEncoder, std::string> GifEncoder::create(std::uint16_t width, std::uint16_t height) {
    auto out = std::make_unique<std::vector<std::uint8_t>>();
    int error = 0;
    GifFileType* gif = EGifOpen(out.get(), append, &error);
    if (gif == nullptr) return tl::unexpected(gif_failure(error));
    GifEncoder encoder(gif, std::move(out), width, height);
    EGifSetGifVersion(gif, true);
    const ColorMap global = color_map({});
    if (!global || EGifPutScreenDesc(gif, width, height, 8, 0, global.get()) == GIF_ERROR ||
        put_loop_forever(gif) == GIF_ERROR) {
        return tl::unexpected(gif_failure(gif->Error));
    }
    return encoder;
}

tl::expected<void, std::string> GifEncoder::add_frame(PaletteFrame& frame, std::uint16_t delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_BACKGROUND;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = frame.transparent ? int(*frame.transparent) : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    const ColorMap local = color_map(frame.colors);
    if (!local || EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_ERROR ||
        EGifPutImageDesc(gif_, 0, 0, width_, height_, false, local.get()) == GIF_ERROR) {
        return tl::unexpected(gif_failure(gif_->Error));
    }
    for (std::size_t y = 0; y < height_; ++y) {
        if (EGifPutLine(gif_, frame.indices.data() + y * width_, width_) == GIF_ERROR) {
            return tl::unexpected(gif_failure(gif_->Error));
        }
    }
    return {};
}

tl::expected<std::vector<std::uint8_t>, std::string> GifEncoder::finish() && {
    int error = 0;
    const int closed = EGifCloseFile(std::exchange(gif_, nullptr), &error);
    if (closed == GIF_ERROR) return tl::unexpected(gif_failure(error));
    return std::move(*out_);
}

}  // namespace exports
