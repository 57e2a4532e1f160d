/*
 * Builds the controls under a fill or stroke row. The item's variant decides what appears: a fill
 * gets the paint menu, a stroke gets the paint menu, the line end menu and the dash slider, and
 * other items get an empty element. Both menus go through one dropdown helper that deals in plain
 * indexes, and each caller casts its enum to an index for display and back again on a choice. The
 * label arrays must therefore keep the order of those enums.
 */
#include "shape_item_controls.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

#include "animation/kind_functions.hpp"
#include "document/paint_convert.hpp"
#include "editor/commands/shape_contents_edits.hpp"
#include "editor/controller/editor_dropdowns.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "gui/element/div.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/slider.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// Indexed by the number of document::PaintKind, both to show the current paint and to apply a
// chosen one. Reordering either side alone would put labels on the wrong paints.
constexpr std::array<UiRow, 3> kPaintLabels = {UiRow::PaintOneColour, UiRow::PaintGradientInALine,
                                               UiRow::PaintGradientInRings};
// Follows the same rule with the numbers of model::LineCap.
constexpr std::array<UiRow, 3> kCapLabels = {UiRow::MenuFlatEnds, UiRow::MenuRoundEnds, UiRow::MenuSquareEnds};

// Reduces a paint to the three choices of the menu. Anything that is not a gradient counts as
// Solid, and a gradient of any kind but Radial counts as Linear.
document::PaintKind paint_kind(const model::Paint& paint) {
    const auto* gradient = std::get_if<model::Gradient>(&paint);
    if (!gradient) return document::PaintKind::Solid;
    return gradient->kind == model::GradientKind::Radial ? document::PaintKind::Radial : document::PaintKind::Linear;
}

// The dropdown `id` showing the label of `current` and offering every label of `labels`;
// choosing entry i runs `choose(i)` on the editor.
template <class Choose>
gui::AnyElement choice_menu(const std::string& id, const std::array<UiRow, 3>& labels, std::size_t current,
                            const controller::WeakEditor& weak, Choose choose) {
    std::vector<controller::DropdownOption> options;
    // Each option captures its own `i` by value, so a later click still reports the index it was
    // built with.
    for (std::size_t i = 0; i < labels.size(); ++i)
        options.push_back(
            {model::ui_string(labels[i]),
             controller::run_on_editor(weak, [choose, i](Editor& e, EditorHost& host) { choose(e, host, i); })});
    // An index past the end shows the last label instead of reading outside the array: with three
    // labels, 5 becomes 2.
    return controller::icon_button(id, model::ui_string(labels[std::min(current, labels.size() - 1)]),
                                   std::move(options));
}

gui::AnyElement paint_menu(const model::Paint& paint, const commands::LayerControl& control,
                           const std::vector<std::size_t>& path, const std::string& key,
                           const controller::WeakEditor& weak) {
    return choice_menu("paint-" + key, kPaintLabels, static_cast<std::size_t>(paint_kind(paint)), weak,
                       [control, path](Editor& e, EditorHost& host, std::size_t i) {
                           // Both menus use choose_shape_paint. This one fills the paint kind and
                           // passes nullopt for the line end; cap_menu does the reverse.
                           commands::choose_shape_paint(e, host, control, path, static_cast<document::PaintKind>(i),
                                                        std::nullopt);
                       });
}

gui::AnyElement cap_menu(model::LineCap cap, const commands::LayerControl& control,
                         const std::vector<std::size_t>& path, const std::string& key,
                         const controller::WeakEditor& weak) {
    return choice_menu("cap-" + key, kCapLabels, static_cast<std::size_t>(cap), weak,
                       [control, path](Editor& e, EditorHost& host, std::size_t i) {
                           commands::choose_shape_paint(e, host, control, path, std::nullopt,
                                                        static_cast<model::LineCap>(i));
                       });
}

// The first dash at time 0; 0 for a solid line or a value that is not a number.
double first_dash(const model::StrokeItem& stroke) {
    if (stroke.dashes.empty()) return 0;
    // Further dashes in the list do not affect the slider, which shows this one number.
    const double dash = animation::animated_value_at_number(stroke.dashes.front(), 0);
    return std::isfinite(dash) ? dash : 0;
}

// The slider runs from 0 to 200 px in whole steps, and each change is passed on with the item's
// path. 0 is also what a solid line shows.
gui::AnyElement dash_slider(const model::StrokeItem& stroke, const commands::LayerControl& control,
                            const std::vector<std::size_t>& path, const std::string& key,
                            const controller::WeakEditor& weak) {
    return ui::components::slider::Slider(gui::ElementId("dash-" + key), model::ui_string(UiRow::RowDashes),
                                          first_dash(stroke), 0, 200)
        .unit("px")
        .step(1)
        .tip(ui::components::tooltip::Tip(model::ui_string(UiRow::RowDashes))
                 .with_description(model::ui_string(UiRow::DashesAbout)))
        .on_change(
            controller::run_on_editor_with<double>(weak, [control, path](Editor& e, EditorHost& host, double value) {
                commands::scrub_stroke_dashes(e, host, control, path, value);
            }));
}

}  // namespace

gui::AnyElement shape_item_controls(const model::ShapeItem& item, const commands::LayerControl& control,
                                    const std::vector<std::size_t>& path, const std::string& key, std::size_t depth,
                                    const controller::WeakEditor& weak) {
    const auto* fill = std::get_if<model::FillItem>(&item.v);
    const auto* stroke = std::get_if<model::StrokeItem>(&item.v);
    // This check also guards the next lines, where a null `fill` is taken to mean that `stroke` is
    // set.
    if (!fill && !stroke) return {};
    gui::Div menus = gui::div().flex().flex_row().items_center().gap(6);
    menus.child(paint_menu(fill ? fill->paint : stroke->paint, control, path, key, weak));
    // One level deeper than the item's own row: for an item at depth 1 the row is padded by 14 and
    // its controls by 28.
    gui::Div controls = gui::div().flex().flex_col().gap(4).pl(kShapeIndent * static_cast<float>(depth + 1));
    if (!stroke) return controls.child(std::move(menus));
    menus.child(cap_menu(stroke->cap, control, path, key, weak));
    return controls.child(std::move(menus)).child(dash_slider(*stroke, control, path, key, weak));
}

}  // namespace editor::views
