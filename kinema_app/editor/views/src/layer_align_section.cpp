// The layer inspector's align buttons: they line up the selected layers, not only the one
// the inspector shows.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "editor/commands/box_commands.hpp"
#include "gui/element/div.hpp"
#include "layer_inspector_sections.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/section.hpp"
#include "ui/widgets/icon_button.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// One entry of the button table. The tip row names the button; the description under it is the
// same for all six.
struct AlignButton {
    const char* icon;
    UiRow tip;
};

// In the order of the align command's directions: left, centre across, right, top, centre
// up and down, bottom.
constexpr std::array<AlignButton, 6> kButtons{{
    {"icons/align-horizontal-justify-start.svg", UiRow::AlignLeftEdges},
    {"icons/align-horizontal-justify-center.svg", UiRow::CentreHorizontally},
    {"icons/align-horizontal-justify-end.svg", UiRow::AlignRightEdges},
    {"icons/align-vertical-justify-start.svg", UiRow::AlignTopEdges},
    {"icons/align-vertical-justify-center.svg", UiRow::CentreVertically},
    {"icons/align-vertical-justify-end.svg", UiRow::AlignBottomEdges},
}};

// Wraps the direction and the weak editor handle in a shared click handler. Both are captured by
// value, since the handler is called long after the section was built.
ui::widgets::ClickHandler align_click(const controller::WeakEditor& weak, std::uint8_t direction) {
    return std::make_shared<const std::function<void(const gui::ClickEvent&, gui::Window&, gui::App&)>>(
        [weak, direction](const gui::ClickEvent&, gui::Window&, gui::App& app) {
            // No layer is passed on: the command gets the editor and the direction, and finds the
            // layers itself.
            controller::update_editor(
                app, weak, [direction](Editor& e, EditorHost& host) { commands::align_layers(e, host, direction); });
        });
}

}  // namespace

// Uses the weak handle from the frame and nothing of its layer, so the section is the same for
// every layer.
gui::AnyElement layer_align_section(const LayerInspectorFrame& frame) {
    gui::Div buttons = gui::div().flex().flex_row().gap(2);
    // The index is both the element id and the direction sent to the command. For i = 3 the button
    // is "align-3", shows the top-edge icon and sends direction 3, so reordering the table without
    // the command would make buttons align the wrong way.
    for (std::uint8_t i = 0; i < kButtons.size(); ++i) {
        buttons.child(ui::widgets::IconButton("align-" + std::to_string(i), kButtons[i].icon)
                          .tip(ui::components::tooltip::Tip(model::ui_string(kButtons[i].tip))
                                   .with_description(model::ui_string(UiRow::AlignButtonAbout)))
                          .on_click(align_click(frame.weak, i)));
    }
    return ui::components::section::Section("align", model::ui_string(UiRow::AlignTitle))
        .hint(model::ui_string(UiRow::AlignAbout))
        .row(std::move(buttons));
}

}  // namespace editor::views
