#pragma once
// A segmented control whose segments are labelled from the UI catalogue.

#include <span>
#include <string>

#include "model/ui_rows.hpp"
#include "ui/components/segmented.hpp"

namespace editor::views {

// The control `id` with one segment per row of `labels`, in their order.
ui::components::segmented::SegmentedControl catalogue_segments(std::string id, std::span<const model::UiRow> labels);

}  // namespace editor::views
