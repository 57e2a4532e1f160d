/*
 * Adds one segment per catalogue row in the order given, so segment i stands for labels[i]; an
 * empty span leaves the control without segments.
 */
#include "catalogue_segments.hpp"

#include <utility>

#include "model/ui_strings.hpp"

namespace editor::views {

ui::components::segmented::SegmentedControl catalogue_segments(std::string id, std::span<const model::UiRow> labels) {
    ui::components::segmented::SegmentedControl control(std::move(id));
    for (const model::UiRow label : labels)
        control.segment(ui::components::segmented::Segment{}.label(model::ui_string(label)));
    return control;
}

}  // namespace editor::views
