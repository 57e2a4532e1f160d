#pragma once
// The track side of the timeline's rows: per layer row a highlight while selected, the
// layer's bar from its in to its out point and, while it is folded, a mark at each key of
// its transform; per property row its keys, selected ones in the selection accent.

#include <vector>

#include "editor/commands/timeline_rows.hpp"
#include "editor/editor.hpp"
#include "editor/views/timeline_frame.hpp"
#include "editor/views/timeline_paint.hpp"
#include "model/project.hpp"
#include "ui/palette.hpp"

namespace editor::views {

// Rows wholly outside the panel below the ruler are left out, as are keys more than 6 px
// off the track. While the value graph shows a property only the layer bars are drawn.
void paint_tracks(const Editor& editor, const document::DocumentSession& session, const model::Composition& comp,
                  const std::vector<commands::TimelineRow>& rows, gui::Size size, const ui::Palette& palette,
                  TimelinePaint& out);

}  // namespace editor::views
