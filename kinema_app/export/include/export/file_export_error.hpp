#pragma once
// A file error as an export shows it: what went wrong, never where. The paths a platform
// error names (often a random temporary file beside the target) mean nothing to the user.

#include "export/format_export.hpp"
#include "platform/file_error.hpp"

namespace exports {

// The system's description, a refusal's fixed text ("the target is a folder", "the file is
// read-only", "too many temporary files exist", ...) or a writer's own words.
ExportError file_export_error(const platform::FileError& error);

}  // namespace exports
