#pragma once
// A movie export once its format's preset is known: the writer's settings from the preset,
// the sound mix when asked, the checks, and the movie written through the frame source.
// The target is replaced only by a complete movie; a failed or cancelled one leaves it as
// it was. Runs on the export's job thread.

#include "export/format_export.hpp"
#include "media-core/export_preset.hpp"

namespace exports {

// `job.settings.path` once written, or the failure's text: "cancelled", a sound or movie
// error's display ("invalid request: ..." for the checks and the frame source).
ExportResult write_preset_movie(const FormatExport& job, const media_core::ExportPreset& preset);

}  // namespace exports
