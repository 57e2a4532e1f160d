/*
 * Builds toolbar icon buttons from plain descriptions, with tip_of turning the catalogue rows of a
 * tip into a tooltip.
 */
#include "editor/views/bar_button.hpp"

#include <utility>

#include "model/ui_strings.hpp"
#include "ui/widgets/icon_button.hpp"

namespace editor::views {

ui::components::tooltip::Tip tip_of(const TipRows& rows) {
    ui::components::tooltip::Tip tip(model::ui_string(rows.title));
    if (rows.description) tip.description = model::ui_string(*rows.description);
    if (rows.keystroke) tip.keystroke = rows.keystroke;
    if (rows.other_name) tip.other_name = rows.other_name;
    return tip;
}

gui::AnyElement bar_button(const BarButton& button) {
    ui::widgets::IconButton icon(button.id, button.icon);
    icon.tip(tip_of(button.tip)).selected(button.toggled);
    // An action wins over a handler, and a button with neither also takes this branch.
    if (button.action || !button.handler) return std::move(icon).action(button.action);
    // The handler is captured by value, so the click does not depend on `button` still existing.
    return std::move(icon).on_click(std::make_shared<ui::widgets::ClickHandler::element_type>(
        [handler = button.handler](const gui::ClickEvent&, gui::Window& w, gui::App& a) { (*handler)(w, a); }));
}

}  // namespace editor::views
