/*
 * Looks up the encoder preset for the requested format and passes the job on to
 * write_preset_movie; a format without a preset ends in an error before anything is written.
 */
#include "export/format_export.hpp"
#include "export/preset_movie.hpp"
#include "media-core/export_preset.hpp"
#include "model/ui_strings.hpp"

namespace exports {

ExportResult export_movie(const FormatExport& job) {
    const auto id = preset_for_format(job.settings.format);
    const media_core::ExportPreset* preset = id ? media_core::export_preset_by_id(*id) : nullptr;
    if (!preset)
        return tl::unexpected(ExportError{std::string(model::ui_strings().text(model::UiRow::FormatUnavailable))});
    return write_preset_movie(job, *preset);
}

}  // namespace exports
