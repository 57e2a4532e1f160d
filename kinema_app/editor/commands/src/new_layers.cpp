/*
 * Adds a layer of a given kind to the composition in view. Each command passes a step label and a
 * builder to add_new_layer, which runs the edit, gives the layer its id, picks its place in the
 * stack and leaves it as the only selected layer. The text and shape commands then also advance
 * the running tour, and the text command turns the inspector to its text tab.
 */
#include "editor/commands/new_layers.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/layer_builders.hpp"
#include "document/sessions/session_view.hpp"
#include "document/shape_builder.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/panel_tabs.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

using model::UiRow;

// Adds the layer `build(comp)` makes to the composition in view, with the next id,
// directly after the primary selected layer or else on top, and selects it alone.
template <class Build>
void add_new_layer(Editor& editor, EditorHost& host, UiRow label, Build build) {
    // The place of insertion comes from the live selection before the edit starts. Without a
    // session or a selection `primary` stays empty and the layer goes on top.
    const document::DocumentSession* live = current_session(editor);
    std::optional<std::uint64_t> primary;
    if (live && !live->selection.layers.empty()) primary = live->selection.layers.front();
    (void)run_edit(editor, host, ui_text(label),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Composition* comp = comp_in_view(copy, session);
                       if (!comp) return refuse(Refusal::NoComp);
                       // The builder sees the composition as const, so it can read the size and
                       // other settings but the insertion below stays the one change made to it.
                       model::Layer layer = build(std::as_const(*comp));
                       layer.id = model::next_id(comp->layers);
                       // Kept apart because `layer` is moved into the list before the selection is
                       // made from its id.
                       const std::uint64_t id = layer.id;
                       const std::size_t after = primary ? model::position_of(comp->layers, *primary)
                                                         : comp->layers.size();
                       // With four layers and the primary one at index 1, `after` is 1 and the new
                       // layer lands at index 2. With no primary, or one not in this composition,
                       // `after` is 4 and the minimum brings 5 back to 4, the end of the list.
                       const std::size_t at = std::min(after + 1, comp->layers.size());
                       comp->layers.insert(comp->layers.begin() + static_cast<std::ptrdiff_t>(at), std::move(layer));
                       return only_layer(id);
                   });
}

}  // namespace

void new_null(Editor& editor, EditorHost& host) {
    add_new_layer(editor, host, UiRow::StepNewHelper, document::new_null_layer);
}

void new_solid(Editor& editor, EditorHost& host) {
    add_new_layer(editor, host, UiRow::StepNewSolidColour, [](const model::Composition& comp) {
        return document::new_solid_layer(comp, model::Color{0.2, 0.22, 0.3, 1.0});
    });
}

void new_light(Editor& editor, EditorHost& host) {
    add_new_layer(editor, host, UiRow::StepNewLight, document::new_light_layer);
}

void new_camera(Editor& editor, EditorHost& host) {
    add_new_layer(editor, host, UiRow::StepNewCamera, document::new_camera_layer);
}

void new_adjustment(Editor& editor, EditorHost& host) {
    add_new_layer(editor, host, UiRow::StepNewAdjustmentLayer, document::new_adjustment_layer);
}

void new_text(Editor& editor, EditorHost& host) {
    add_new_layer(editor, host, UiRow::StepNewText, [](const model::Composition& comp) {
        return document::new_text_layer(comp, std::string(ui_text(UiRow::YourText)),
                                        "Helvetica Neue");
    });
    editor.inspector_tab = kTextTab;
    // The key is the one that the typing steps in kGuidedTasks carry, so the two spellings have to
    // stay the same.
    document::advance_tour(editor.documents, host, "text");
}

void new_shape(Editor& editor, EditorHost& host) {
    add_new_layer(editor, host, UiRow::StepNewShape, [](const model::Composition& comp) {
        return document::new_centred_shape_layer(comp, document::ShapeKind::Ellipse, kNewShapeColor,
                                                 std::string(ui_text(UiRow::ShapeEllipse)));
    });
    document::advance_tour(editor.documents, host, "shape");
}

}  // namespace editor::commands
