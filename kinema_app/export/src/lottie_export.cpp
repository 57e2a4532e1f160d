/*
 * Exports a composition as a Lottie file: it builds the JSON document in memory, logs once each
 * thing the format leaves out, and stores the text in a single atomic step. It returns the path,
 * or an error if the job was cancelled or the file could not be stored.
 */
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "export/file_export_error.hpp"
#include "export/format_export.hpp"
#include "export/lottie/document_writer.hpp"
#include "model/ui_strings.hpp"
#include "platform/atomic_file.hpp"
#include "platform/log.hpp"

namespace exports {

// The whole composition at its own size, whatever the range and size of the request.
ExportResult export_lottie(const FormatExport& job) {
    LottieNotes notes;
    const platform::json::Value document = lottie_document(*job.project, *job.composition, notes);

    std::sort(notes.begin(), notes.end());
    // unique only drops neighbours that are equal, so the sort has to come first.
    notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
    for (const std::string& note : notes)
        platform::log::write(platform::log::Level::Info, "kinema_app::export", "the Lottie file leaves out: " + note);

    std::string text;
    text.reserve(128);
    platform::json::dump_to(document, text);
    // The only check for cancelling, placed before the store so that a cancelled export does not
    // touch the file at the path.
    if (job.progress->cancelled())
        return tl::unexpected(ExportError{std::string(model::ui_strings().text(model::UiRow::ExportCancelled))});
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (auto stored = platform::store_file_atomically(job.settings.path, bytes); !stored)
        return tl::unexpected(file_export_error(stored.error()));
    job.progress->report(1.0);
    return job.settings.path;
}

}  // namespace exports
