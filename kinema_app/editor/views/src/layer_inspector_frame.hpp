#pragma once
// What the sections of the layer inspector share: the layer one frame of the inspector shows,
// where it stands, and the row layouts the sections have in common.

#include <functional>
#include <optional>
#include <string>

#include "document/history/document_session.hpp"
#include "editor/commands/layer_control.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "model/project.hpp"
#include "model/layer.hpp"
#include "ui/palette.hpp"

namespace editor::views {

// Read for one frame only: the references do not outlive the render.
struct LayerInspectorFrame {
    const Editor& editor;
    const document::DocumentSession& session;  // the current document
    const model::Composition& comp;  // its composition in view, in the current step
    const model::Layer& layer;  // the shown layer, of that composition
    commands::LayerControl control;  // the same layer, for the handlers
    const controller::WeakEditor& weak;
    gui::Window& window;
    gui::App& app;
    const ui::Palette& palette;
    bool advanced;  // the application's advanced mode
};

// The frame of `layer` in the current document's composition in view; none without one.
std::optional<LayerInspectorFrame> layer_inspector_frame(const Editor& editor, const model::Layer& layer,
                                                         const controller::WeakEditor& weak, gui::Window& window,
                                                         gui::App& app);

// The layer-local time at the playhead.
double layer_time(const LayerInspectorFrame& frame);

using InspectorSwitchStep = std::function<void(Editor&, EditorHost&, bool)>;

// At least 32 px high: `label` (13/18/400, the inherited colour) filling the row, then the
// switch "sw-{key}" showing `on`; a click runs `step` in an editor update with the new state.
gui::AnyElement inspector_switch_row(const LayerInspectorFrame& frame, const std::string& key, std::string label,
                                     bool on, InspectorSwitchStep step);

// `label` (13/18/400, the secondary text colour) in a 96 px box, then `swatch`.
gui::AnyElement inspector_colour_row(const LayerInspectorFrame& frame, std::string label, gui::AnyElement swatch);

}  // namespace editor::views
