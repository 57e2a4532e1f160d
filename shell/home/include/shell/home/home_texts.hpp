#pragma once
// The start screen's own texts. English; the other UI languages' columns come with the
// shell's string table.

namespace shell::home::texts {

inline constexpr const char* kCannotOpen = "This app cannot open that kind of file.";

}  // namespace shell::home::texts
