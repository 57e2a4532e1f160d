/*
 * Turns a file error into the export's error text: system and other errors bring their own
 * message, the remaining kinds take the refusal text of their kind.
 */
#include "export/file_export_error.hpp"

namespace exports {

ExportError file_export_error(const platform::FileError& error) {
    using Kind = platform::FileError::Kind;
    switch (error.kind) {
        case Kind::System: return ExportError{error.system.message()};
        case Kind::Other: return ExportError{error.message};
        case Kind::TargetIsFolder:
        case Kind::ReadOnly:
        case Kind::TooManyTemporaries:
        case Kind::ShortWrite: break;
    }
    return ExportError{platform::FileError::refusal(error.kind).message};
}

}  // namespace exports
