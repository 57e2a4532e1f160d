#include "editor/controller/editor_tips.hpp"

#include <utility>

#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "ui/tooltip.hpp"

namespace editor::controller {

using ui::components::tooltip::Tip;

TipBuilder row_tip(std::string title, std::string description, std::string other_name) {
    return ui::components::tooltip::tip_builder(
        Tip(std::move(title)).with_description(std::move(description)).with_other_name(std::move(other_name)));
}

TipBuilder property_label_tip(std::string title, std::string other_name) {
    return ui::components::tooltip::tip_builder(Tip(std::move(title)).with_other_name(std::move(other_name)));
}

TipBuilder render_error_tip(std::string error) {
    return [error = std::move(error)](gui::Window&, gui::App& app) {
        Tip tip = Tip(model::ui_string(model::UiRow::FrameNotDrawnTitle)).with_description(error);
        return ui::components::tooltip::new_tip_view(std::move(tip), app);
    };
}

}  // namespace editor::controller
