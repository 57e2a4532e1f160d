// The animated GIF writer: the range rendered at the GIF's own rate, each frame reduced
// to a palette and written to a temporary file beside the target, which replaces the
// target once complete. Only the current frame and the file's write buffer are held.
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "compositor/filled_image.hpp"
#include "export/export_size.hpp"
#include "export/file_export_error.hpp"
#include "export/format_export.hpp"
#include "export/gif_timing.hpp"
#include "export_services.hpp"
#include "gif_encoder.hpp"
#include "gif_palette.hpp"
#include "model/scene/frame_conversion.hpp"
#include "model/ui_strings.hpp"
#include "pictures/picture_error.hpp"
#include "platform/atomic_file.hpp"
#include "render/render_session.hpp"

namespace exports {

namespace {

ExportError failure(std::string text) { return ExportError{std::move(text)}; }
ExportError failure(std::string_view text) { return ExportError{std::string(text)}; }

ExportError encoder_failure(std::string text) {
    return failure(pictures::PictureError{pictures::PictureError::Write{std::move(text)}}.display());
}

// The target's temporary file, or the file error's text: a folder, a read-only file or a
// missing folder fails before anything is drawn.
tl::expected<platform::AtomicFile, ExportError> open_target(const std::string& path) {
    auto file = platform::AtomicFile::create(path);
    if (!file) return tl::unexpected(file_export_error(file.error()));
    return std::move(*file);
}

// The frame's RGBA bytes, written into `bytes` (kept from frame to frame), or "A frame could
// not be drawn." when the picture holds fewer than its size needs.
tl::expected<std::span<std::uint8_t>, ExportError> frame_bytes(const compositor::FloatImage& picture,
                                                               std::uint32_t width, std::uint32_t height,
                                                               std::vector<std::uint8_t>& bytes) {
    const std::uint64_t pixels = std::uint64_t(width) * height;
    if (pixels > std::numeric_limits<std::uint64_t>::max() / 4)
        return tl::unexpected(failure(model::ui_strings().text(model::UiRow::FrameNotDrawn)));
    bytes.resize(model::scene::rgba8_size(picture));
    if (!model::scene::frame_to_rgba8_into(picture, bytes) || bytes.size() < pixels * 4) {
        return tl::unexpected(failure(model::ui_strings().text(model::UiRow::FrameNotDrawn)));
    }
    return std::span(bytes).first(std::size_t(pixels * 4));
}

}  // namespace

ExportResult export_gif(const FormatExport& job) {
    const double rate = gif_frame_rate(job.settings.gif_frame_rate);
    const std::uint64_t frames = gif_frame_count(rate, job.start, job.end);
    const std::uint16_t delay = gif_frame_delay(rate);
    auto target = open_target(job.settings.path);
    if (!target) return tl::unexpected(std::move(target.error()));
    auto quantiser = GifQuantiser::create();
    if (!quantiser) return tl::unexpected(encoder_failure(std::move(quantiser.error())));
    const ExportServices drawing;
    render::RenderSession session = render::open_render_session(job.project, job.composition->id, job.document_folder,
                                                                job.width, job.height, drawing.services());
    std::optional<GifEncoder> encoder;
    PaletteFrame frame;
    std::vector<std::uint8_t> rgba;
    for (std::uint64_t i = 0; i < frames; ++i) {
        if (job.progress->cancelled())
            return tl::unexpected(failure(model::ui_strings().text(model::UiRow::ExportCancelled)));
        auto picture = render::render_offscreen_frame(session, job.start + double(i) / rate);
        if (!picture) return tl::unexpected(failure(std::move(picture.error())));
        auto bytes = frame_bytes(*picture, job.width, job.height, rgba);
        compositor::recycle_picture(std::move(*picture));
        if (!bytes) return tl::unexpected(std::move(bytes.error()));
        if (job.width > UINT16_MAX || job.height > UINT16_MAX) return tl::unexpected(failure(kTextGifSizeRefused));
        if (!encoder) {
            auto created = GifEncoder::create(std::move(*target), std::uint16_t(job.width), std::uint16_t(job.height));
            if (!created) return tl::unexpected(failure(std::move(created.error())));
            encoder.emplace(std::move(*created));
        }
        if (auto reduced = quantiser->reduce(*bytes, job.width, job.height, frame); !reduced) {
            return tl::unexpected(encoder_failure(std::move(reduced.error())));
        }
        if (auto added = encoder->add_frame(frame, delay); !added)
            return tl::unexpected(failure(std::move(added.error())));
        job.progress->report(double(i + 1) / double(frames));
    }
    if (auto finished = std::move(*encoder).finish(); !finished) {
        return tl::unexpected(failure(std::move(finished.error())));
    }
    return job.settings.path;
}

}  // namespace exports
