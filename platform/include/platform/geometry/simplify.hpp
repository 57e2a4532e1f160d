#pragma once
// Paths of many short lines turned back into a few curves.

#include "platform/geometry/path.hpp"

namespace platform::geometry {

// Each subpath is cut at its sharp corners (a turn of more than about 30 degrees) and
// every run between corners is replaced by cubic curves that stay within `accuracy` of
// its points; runs of two points stay lines. Quadratics and cubics of the input are
// flattened first. Closed subpaths stay closed.
Path simplify(const Path& path, double accuracy);

}  // namespace platform::geometry
