#pragma once
// One export from start to finish, on the export's job thread: the project prepared, the
// composition found, the range and the output size worked out, then the writer of the
// chosen format. The shared project is only read; a copy made to switch dizore blur off
// is dropped when the export ends.

#include <filesystem>
#include <memory>
#include <optional>

#include "export/export_settings.hpp"
#include "export/format_export.hpp"
#include "model/project.hpp"

namespace exports {

// What every format shares, before anything is written: the project (a private copy with
// every layer's dizore blur off unless the settings keep it), the composition ("That
// composition is gone."), the range (the work area when asked and there is one, else the
// whole duration; "There is nothing to export in that range." when it is empty) and the
// output size for the format.
tl::expected<FormatExport, ExportError> prepare_export(std::shared_ptr<const model::Project> project,
                                                       std::optional<std::filesystem::path> document_folder,
                                                       const ExportSettings& settings, ExportProgress& progress);

// The prepared export handed to the writer of its format: the output path, or the error
// text the user reads.
ExportResult export_document(std::shared_ptr<const model::Project> project,
                             std::optional<std::filesystem::path> document_folder, const ExportSettings& settings,
                             ExportProgress& progress);

}  // namespace exports
