#pragma once
// The texts the document sessions show, in English until the catalogue exists.

#include <string_view>

namespace document::texts {

inline constexpr std::string_view kUntitled = "Untitled";
inline constexpr std::string_view kComposition1 = "Composition 1";
inline constexpr std::string_view kCannotOpenHere = "This kind of file cannot be opened here.";
inline constexpr std::string_view kFilesNotFound =
    "Some files of this project were not found. Use Find moved files in the File menu.";
inline constexpr std::string_view kSaveBeforeClosing = "Save changes to {} before closing?";
inline constexpr std::string_view kSave = "Save";
inline constexpr std::string_view kDontSave = "Don't save";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kSavedAs = "Saved as {}.";
inline constexpr std::string_view kNotSaved = "The project could not be saved ({}).";
inline constexpr std::string_view kRecoveredName = "{name} (recovered)";
inline constexpr std::string_view kDemoNotMade = "The demo project could not be made: {error}";

}  // namespace document::texts
