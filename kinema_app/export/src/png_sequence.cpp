// A folder of PNG pictures, one per frame, each written atomically. Pictures already
// written stay when a later frame fails or the export is cancelled.
#include <cmath>
#include <cstdint>
#include <system_error>

#include <fmt/format.h>

#include "export/file_export_error.hpp"
#include "export/file_stem.hpp"
#include "export/format_export.hpp"
#include "export/picture_sequence.hpp"
#include "export/png_encode.hpp"
#include "export_services.hpp"
#include "model/scene/frame_conversion.hpp"
#include "model/ui_strings.hpp"
#include "platform/atomic_file.hpp"
#include "platform/utf8.hpp"
#include "render/render_session.hpp"
#include "render/timing.hpp"

namespace exports {

namespace {

// The most bytes of a file name.
constexpr std::size_t kNameBytes = 255;

ExportError error(std::string text) { return ExportError{std::move(text)}; }

}  // namespace

std::uint64_t picture_count(double start, double end, double fps) { return render::frames_covering(end - start, fps); }

// At least five digits, more when needed: 7 gives Intro_00007.png and 100000 gives
// Intro_100000.png. Names therefore sort in frame order up to 99999 pictures.
std::string picture_file_name(std::string_view stem, std::uint64_t number) {
    return fmt::format("{}_{:05}.png", stem, number);
}

// Shortens the composition's name so that the longest file name of the sequence fits: with 3
// pictures the rest is _00003.png, 10 bytes, which leaves 245 for the stem. One stem serves the
// whole sequence.
std::string picture_file_stem(std::string_view composition_name, std::uint64_t count) {
    std::string stem = file_stem_from_name(composition_name);
    // The last picture has the longest number.
    const std::size_t others = picture_file_name("", count).size();
    if (stem.size() + others <= kNameBytes) return stem;
    // stem[cut] is the first byte dropped. While it continues a character the cut moves back to
    // that character's start, so a three-byte character at 244 goes whole and 244 bytes stay.
    std::size_t cut = kNameBytes - others;
    while (cut > 0 && platform::is_utf8_continuation(stem[cut])) --cut;
    stem.resize(cut);
    return stem;
}

ExportResult export_png_sequence(const FormatExport& job) {
    const model::Composition& comp = *job.composition;
    const double fps = render::frames_per_second(comp.rate);
    const std::uint64_t n = picture_count(job.start, job.end, fps);
    const std::string stem = picture_file_stem(comp.name, n);
    const std::filesystem::path folder = job.settings.path;

    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) return tl::unexpected(file_export_error(platform::FileError::system_error(made.value())));

    // Declared before the session that is opened with its services, so it is destroyed after it.
    const ExportServices drawing;
    render::RenderSession session = render::open_render_session(job.project, comp.id, job.document_folder, job.width,
                                                                job.height, drawing.services());
    // With no frames the folder is still made and the export succeeds.
    for (std::uint64_t i = 0; i < n; ++i) {
        if (job.progress->cancelled())
            return tl::unexpected(error(std::string(model::ui_strings().text(model::UiRow::ExportCancelled))));
        // Each time comes from the index, not from a running sum, so rounding does not pile up: at
        // 15 fps picture 8 has i = 7 and is drawn 7/15 s after the start. A rate of 0 draws the
        // start.
        auto frame = render::render_offscreen_frame(session, job.start + (fps > 0 ? double(i) / fps : 0.0));
        if (!frame) return tl::unexpected(error(std::move(frame.error())));
        auto png = encode_png_rgba8(job.width, job.height, model::scene::frame_to_rgba8(*frame));
        if (!png) return tl::unexpected(error(png.error().display()));
        if (auto stored = platform::store_file_atomically(folder / picture_file_name(stem, i + 1), *png); !stored) {
            return tl::unexpected(file_export_error(stored.error()));
        }
        // Reported only once the picture is stored, so 1.0 means that the last one is written.
        job.progress->report(double(i + 1) / double(n));
    }
    return job.settings.path;
}

}  // namespace exports
