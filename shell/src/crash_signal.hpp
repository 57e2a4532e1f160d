#pragma once
// The crash note of a fatal signal.

#include <string_view>

namespace shell {

// Gives SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT a handler on an alternate stack of the
// calling thread that writes the note in `folder` (none when empty) and lets the signal kill
// the process. A SIGABRT after `note_written` returned true writes no note of its own.
void install_fatal_signal_handlers(std::string_view folder, bool (*note_written)());

}  // namespace shell
