#pragma once
// The pen tool's finish is not in this library yet; the tests stand in for it and record
// each call with the points it took.

#include <vector>

#include "editor/editor.hpp"

namespace editor::testing {

struct PenFinish {
    bool closed = false;
    std::vector<CompPoint> points;
};

std::vector<PenFinish>& pen_finishes();

}  // namespace editor::testing
