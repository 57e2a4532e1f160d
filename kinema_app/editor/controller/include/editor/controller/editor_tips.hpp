#pragma once
// The tooltips of the editor window's elements: the records of the controls that explain
// themselves with the name other programs give them, and builders for `Div::tooltip`.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "ui/tooltip.hpp"

namespace editor::controller {

using TipBuilder = std::function<gui::AnyView(gui::Window&, gui::App&)>;

// Texts are read in the UI language in force when called; other names are never translated.
// A property's keyframe button, by whether the property has keys.
ui::components::tooltip::Tip keyframe_button_tip(bool animated);
// A timeline property's stopwatch, by whether the property has keys.
ui::components::tooltip::Tip stopwatch_tip(bool animated);
// The pick whip of a timeline layer row.
ui::components::tooltip::Tip follow_whip_tip();
// The layer inspector's movement control of the animation presets.
ui::components::tooltip::Tip movement_tip();
// An entry of the effect catalogue, by its id; none for an id the catalogue lacks.
std::optional<ui::components::tooltip::Tip> effect_tip(std::string_view id);
// A title and the name other programs give it.
ui::components::tooltip::Tip term_only_tip(std::string title, std::string other_name);
// The viewer's render error: the heading over the error's text.
ui::components::tooltip::Tip frame_error_tip(std::string message);

// A panel row: its title, what it does and the name other programs give it.
TipBuilder row_tip(std::string title, std::string description, std::string other_name);
// An inspector's property label: its title and the name other programs give it.
TipBuilder property_label_tip(std::string title, std::string other_name);
// The viewer bar's render error, headed in the language shown when the tip opens.
TipBuilder render_error_tip(std::string error);

}  // namespace editor::controller
