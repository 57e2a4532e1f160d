#pragma once
// The rows the timeline shows for the current document, top to bottom: a row per layer of
// the composition in view, the front layer first and shy layers left out while the
// document hides them, and below each unfolded layer its property rows that the
// document's reveal lets through.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "document/history/property_reveal.hpp"
#include "document/property_rows.hpp"
#include "editor/editor.hpp"
#include "model/layer.hpp"

namespace editor::commands {

inline constexpr float kLayerRowHeight = 36.0f;
inline constexpr float kPropertyRowHeight = 28.0f;
// The timeline area's ruler, above the rows, and its label column, left of the tracks.
inline constexpr float kTimelineRulerHeight = 30.0f;
inline constexpr float kTimelineLabelWidth = 300.0f;

struct TimelineRow {
    std::uint64_t layer = 0;
    std::optional<document::PropertyRow> property;  // none: the layer's own row
    float top = 0;  // pixels below the header, before the rows scroll
    float height = 0;
};

// Empty without a document or when its composition in view is gone.
std::vector<TimelineRow> timeline_rows(const Editor& editor);

// The top of `row` in the timeline area: below the ruler, moved up by the rows' `scroll`;
// a scroll that is not finite counts as none.
float timeline_row_y(const TimelineRow& row, float scroll);

// The row under a window y, below the ruler and after the rows' scroll, which counts as
// timeline_row_y counts it; none outside the rows. Before the area was laid out every y
// counts as the ruler's top.
std::optional<TimelineRow> timeline_row_at(const Editor& editor, float y);

// The property row of `layer`, a layer of the composition in view, at `path` when the
// timeline lists it.
std::optional<document::PropertyRow> timeline_property_row(const Editor& editor, const model::Layer& layer,
                                                           std::string_view path);

// The height of those rows, pixels, without making them.
float timeline_content_height(const Editor& editor);

}  // namespace editor::commands
