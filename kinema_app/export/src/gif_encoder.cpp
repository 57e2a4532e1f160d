/*
 * Drives giflib to write an animated GIF through a GifSink that giflib holds as user data. First
 * the screen header and the loop extension are put, then for each frame a control block, an image
 * descriptor and the rows of indices, and last the trailer, after which the sink commits the file.
 * giflib keeps the sink's raw address, so the sink lives on the heap and stays where it is when
 * the encoder moves. When a giflib call fails the sink is stopped, so that closing giflib
 * afterwards adds nothing to the file.
 */
#include "gif_encoder.hpp"

#include <array>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "pictures/picture_error.hpp"

namespace exports {

namespace {

// giflib's output function: a short count is its write failure.
int append(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* sink = static_cast<GifSink*>(gif->UserData);
    if (count <= 0) return 0;
    return sink->put({bytes, std::size_t(count)}) ? count : 0;
}

std::string gif_failure(int error) {
    // giflib returns null for a code it does not know; the number is shown then.
    const char* text = GifErrorString(error);
    std::string cause = text != nullptr ? std::string(text) : fmt::format("GIF error {}", error);
    return pictures::PictureError{pictures::PictureError::Write{std::move(cause)}}.display();
}

struct MapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorMap = std::unique_ptr<ColorMapObject, MapFree>;

// giflib takes tables of 2, 4, .. 256 entries; the entries past the palette are black.
ColorMap color_map(const std::vector<PaletteColor>& colors) {
    // Doubles until the palette fits: 3 colours take a table of 4, 200 take 256, and an empty
    // palette still takes 2. The palette must not exceed 256 colours, which is all that `entries`
    // holds.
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
    // Sub-block id 1, then the loop count in two bytes, low byte first.
    static const GifByteType kLoop[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, sizeof kName, kName) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR) {
        return GIF_ERROR;
    }
    return GIF_OK;
}

}  // namespace

GifEncoder::GifEncoder(GifFileType* gif, std::unique_ptr<GifSink> sink, std::uint16_t width, std::uint16_t height)
    : gif_(gif), sink_(std::move(sink)), width_(width), height_(height) {}

// The null left in the other encoder makes its destructor do nothing, so giflib is closed once.
GifEncoder::GifEncoder(GifEncoder&& other) noexcept
    : gif_(std::exchange(other.gif_, nullptr)), sink_(std::move(other.sink_)), width_(other.width_),
      height_(other.height_) {}

GifEncoder::~GifEncoder() {
    // Null after a move or once `finish` has taken the handle.
    if (gif_ == nullptr) return;
    // Unfinished: the trailer giflib would add is not wanted, and dropping the sink
    // removes the temporary file.
    sink_->stop();
    EGifCloseFile(gif_, nullptr);
}

std::string GifEncoder::failed(int gif_error) {
    sink_->stop();
    // The file's own error goes first, because giflib only knows that a write came up short.
    if (sink_->error()) return sink_->error()->display();
    return gif_failure(gif_error);
}

tl::expected<GifEncoder, std::string> GifEncoder::create(platform::AtomicFile file, std::uint16_t width,
                                                         std::uint16_t height) {
    auto sink = std::make_unique<GifSink>(std::move(file));
    int error = 0;
    GifFileType* gif = EGifOpen(sink.get(), append, &error);
    if (gif == nullptr) return tl::unexpected(gif_failure(error));
    // Takes over the handle before anything is written, so each return below closes giflib through
    // the destructor.
    GifEncoder encoder(gif, std::move(sink), width, height);
    // Has to come before the screen descriptor, which writes the version stamp.
    EGifSetGifVersion(gif, true);
    const ColorMap global = color_map({});
    if (!global || EGifPutScreenDesc(gif, width, height, 8, 0, global.get()) == GIF_ERROR ||
        put_loop_forever(gif) == GIF_ERROR) {
        return tl::unexpected(encoder.failed(gif->Error));
    }
    return encoder;
}

tl::expected<void, std::string> GifEncoder::add_frame(const PaletteFrame& frame, std::uint16_t delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_BACKGROUND;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = frame.transparent ? int(*frame.transparent) : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    const ColorMap local = color_map(frame.colors);
    // A control block applies to the image that follows it, so it is put before the descriptor.
    if (!local || EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_ERROR ||
        EGifPutImageDesc(gif_, 0, 0, width_, height_, false, local.get()) == GIF_ERROR) {
        return tl::unexpected(failed(gif_->Error));
    }
    for (std::size_t y = 0; y < height_; ++y) {
        // giflib only reads the line.
        auto* line = const_cast<GifPixelType*>(frame.indices.data() + y * width_);
        if (EGifPutLine(gif_, line, width_) == GIF_ERROR) {
            return tl::unexpected(failed(gif_->Error));
        }
    }
    return {};
}

tl::expected<void, std::string> GifEncoder::finish() && {
    int error = 0;
    // The handle is given up before the result is known, so the destructor does not close it again
    // whether closing worked or not.
    const int closed = EGifCloseFile(std::exchange(gif_, nullptr), &error);
    if (closed == GIF_ERROR) return tl::unexpected(failed(error));
    // This also fails if an earlier write stopped the sink, so a cut-short file does not replace
    // the target.
    if (auto committed = std::move(*sink_).commit(); !committed) return tl::unexpected(committed.error().display());
    return {};
}

}  // namespace exports
