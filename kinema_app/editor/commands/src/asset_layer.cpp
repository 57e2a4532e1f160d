/*
 * Makes a layer from an asset of the project and puts it on top of the composition in view,
 * starting at the playhead. The layer is built first and then moved in time, because its length
 * comes from the builder's in and out points. The new layer becomes the selection.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "document/layer_builders.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/layer_arrangement.hpp"
#include "editor/commands/new_layers.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "render/timing.hpp"

namespace editor::commands {

namespace {

// Moves the built layer to start at `t`, keeping its length within the composition but
// never ending sooner than one frame after `t`.
void place_at(model::Layer& layer, const model::Composition& comp, double t) {
    const double length = layer.out_point - layer.in_point;
    const double frame = render::frame_seconds(comp.rate);
    // The end is cut at the composition's end: a layer of 5 s placed at 8 s in a composition of 10
    // s ends at 10 s. A duration that is not a number sets no limit.
    const double within = std::isnan(comp.duration) ? t + length : std::min(t + length, comp.duration);
    const double one_frame_on = t + frame;
    layer.in_point = t;
    layer.start = t;
    // Keeps the layer from being empty or reversed: placed at 10 s in that same composition, with
    // frames of 0.04 s, it ends at 10.04 s, past the composition's end.
    layer.out_point = std::isnan(one_frame_on) ? within : std::max(within, one_frame_on);
}

}  // namespace

void add_asset_layer(Editor& editor, std::uint64_t asset_id, EditorHost& host) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    const double t = live->playhead;
    (void)run_edit(editor, host, ui_text(model::UiRow::StepAddLayer),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       // The asset is looked up by id in the project copy the edit works on; an id
                       // that is not there refuses the edit.
                       const auto asset = std::find_if(copy.assets.begin(), copy.assets.end(),
                                                       [&](const model::Asset& a) { return a.id == asset_id; });
                       if (asset == copy.assets.end()) return refuse(Refusal::Nothing);
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       model::Layer layer = document::new_footage_layer(*comp, *asset);
                       place_at(layer, *comp, t);
                       return only_added_layer(add_on_top(*comp, std::move(layer)));
                   });
}

}  // namespace editor::commands
