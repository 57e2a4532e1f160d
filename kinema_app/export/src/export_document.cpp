/*
 * Runs one export from start to finish on the calling thread: the preparation common to the
 * formats comes first, and its error ends the export before a writer is called.
 */
#include "export/export_document.hpp"

#include "model/ui_strings.hpp"

namespace exports {

ExportResult export_document(std::shared_ptr<const model::Project> project,
                             std::optional<std::filesystem::path> document_folder, const ExportSettings& settings,
                             ExportProgress& progress) {
    auto job = prepare_export(std::move(project), std::move(document_folder), settings, progress);
    if (!job) return tl::unexpected(std::move(job.error()));
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new format. A value that matches no case ends in the message after the switch.
    switch (settings.format) {
        case ExportFormat::PngSequence: return export_png_sequence(*job);
        case ExportFormat::Gif: return export_gif(*job);
        case ExportFormat::Lottie: return export_lottie(*job);
        case ExportFormat::H264:
        case ExportFormat::Hevc:
        case ExportFormat::ProRes:
        case ExportFormat::ProRes4444:
        case ExportFormat::HevcAlpha: return export_movie(*job);
    }
    return tl::unexpected(ExportError{std::string(model::ui_strings().text(model::UiRow::FormatUnavailable))});
}

}  // namespace exports
