#pragma once
// The ICC library reports errors through a log callback; this keeps the last one that the
// calling thread caused.

#include "color-core/color_error.hpp"

namespace color_core::library {

// Forgets the calling thread's last library error (and installs the callback once).
void clear_error();

// The calling thread's last library error, or `fallback` when the library gave none.
LibraryError take_error(const char* fallback);

}  // namespace color_core::library
