#pragma once
// The value graph of graph mode: the curves of a property over the visible track, a marker
// at each key on each curve, the ease handles of a one-channel property and the labels of
// the plotted range, drawn over the rows below the ruler. Markers and handles that would
// not show on the track are left out.

#include "editor/commands/value_graph_layout.hpp"
#include "editor/editor.hpp"
#include "editor/views/timeline_paint.hpp"
#include "gui/app/app.hpp"

namespace editor::views {

// Appends the graph of `property` to `out`, in the geometry of the current document's
// timeline view; draws nothing for a colour or a path.
void render_value_graph(const Editor& editor, const commands::GraphedProperty& property, TimelinePaint& out,
                        gui::App& app);

}  // namespace editor::views
