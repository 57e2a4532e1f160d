#pragma once
// What the sections of the text inspector share: the layer they are drawn for and its
// labelled and switch rows.

#include <functional>
#include <optional>
#include <string>

#include "editor/commands/layer_control.hpp"
#include "editor/controller/editor_entity.hpp"
#include "editor/editor.hpp"
#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "model/layer.hpp"
#include "model/text.hpp"
#include "ui/palette.hpp"

namespace editor::views {

// The text layer one frame of the inspector shows, in the current document.
struct TextInspectorFrame {
    const Editor& editor;
    const document::DocumentSession& session;
    const model::Layer& layer;
    const model::TextLayer& text;
    commands::LayerControl control;
    const controller::WeakEditor& weak;
    const ui::Palette& palette;
};

// A stored length as its plain slider shows it: 0 when absent or not finite.
double slider_length(const std::optional<double>& length);

using SwitchStep = std::function<void(Editor&, EditorHost&, bool)>;

// `label` in a 96 px column, then `control`.
gui::AnyElement labelled_row(const TextInspectorFrame& frame, std::string label, gui::AnyElement control);
// `label` filling the row, then the switch "sw-{key}" showing `on`; a click runs `step` with
// the new state.
gui::AnyElement switch_row(const TextInspectorFrame& frame, const std::string& key, std::string label, bool on,
                           SwitchStep step);

gui::AnyElement text_words_section(const TextInspectorFrame& frame, gui::Window& window, gui::App& app);
gui::AnyElement text_character_section(const TextInspectorFrame& frame);
gui::AnyElement text_paragraph_section(const TextInspectorFrame& frame);
gui::AnyElement text_animator_cards(const TextInspectorFrame& frame);

}  // namespace editor::views
