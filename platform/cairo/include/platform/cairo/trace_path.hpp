#pragma once
// Our curve paths as a Cairo context's current path.

#include <cairo.h>

#include "platform/geometry/affine.hpp"
#include "platform/geometry/path.hpp"

namespace platform::cairo {

// Replaces the context's current path with `path`, each point mapped by `m`; a quadratic
// goes in as the cubic with the same curve, and a close-path returns the current point to
// the start of its subpath, as Cairo's own does.
void trace_path(cairo_t* cr, const geometry::Path& path, const geometry::Affine& m);

}  // namespace platform::cairo
