// The inspector's text animators: one card each, then the menu that adds one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands/text_inspector_edits.hpp"
#include "editor/commands/view_commands.hpp"
#include "editor/controller/editor_dropdowns.hpp"
#include "editor/controller/editor_menus.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/animated_slider_row.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "text_inspector_rows.hpp"
#include "ui/components/section.hpp"
#include "ui/text_preset.hpp"
#include "ui/widgets/icon_button.hpp"

namespace editor::views {

namespace {

using gui::div;
using model::UiRow;

// The labels of a dropdown's choices, in the order of their stored bytes.
constexpr std::array<UiRow, 4> kBasedOn{UiRow::BasedOnLetters, UiRow::BasedOnLettersNoSpaces, UiRow::BasedOnWords,
                                        UiRow::BasedOnLines};
// The position in the array is the byte sent on a choice, so ShapePeak at index 3 sends 3. New
// shapes have to be placed by their stored number, not by how the menu should read.
constexpr std::array<UiRow, 6> kShapes{UiRow::ShapeEven, UiRow::ShapeFadesIn, UiRow::ShapeFadesOut,
                                       UiRow::ShapePeak, UiRow::ShapeRound,   UiRow::ShapeSmooth};

using ChoiceStep = void (*)(Editor&, EditorHost&, const commands::LayerControl&, std::size_t, std::uint8_t);

// Serves both dropdowns of a card. N is taken from the label array, so the number of options and
// the check on `current` follow the array's length, and `step` is the command that receives the
// chosen byte.
template <std::size_t N>
gui::AnyElement choice_dropdown(const TextInspectorFrame& frame, const std::string& id, std::size_t animator,
                                const std::array<UiRow, N>& labels, std::uint8_t current, ChoiceStep step) {
    std::vector<controller::DropdownOption> options;
    options.reserve(N);
    for (std::size_t v = 0; v < N; ++v) {
        // `v` and `step` are copied into each option, so every entry keeps its own number after
        // the loop has moved on.
        options.push_back({model::ui_string(labels[v]),
                           controller::run_on_editor(
                               frame.weak, [control = frame.control, animator, v, step](Editor& e, EditorHost& host) {
                                   step(e, host, control, animator, static_cast<std::uint8_t>(v));
                               })});
    }
    // A byte naming no choice shows the first.
    return controller::icon_button(id, model::ui_string(labels[current < N ? current : 0]), std::move(options));
}

// One slider of the selector's range. `id` is a prefix that the card completes, `field` is the
// tail of the value's path below the animator, and `min` is the lower end of the slider.
struct RangeRow {
    const char* id;
    UiRow label;
    const char* field;
    double min;
};

// All three sliders end at 100 percent. Start and end begin at 0, while the shift begins at -100
// so that it can move the range either way.
constexpr std::array<RangeRow, 3> kRange{{{"anim-start-", UiRow::RowRangeStart, "/selector/start", 0},
                                          {"anim-end-", UiRow::RowRangeEnd, "/selector/end", 0},
                                          {"anim-offset-", UiRow::RowRangeShift, "/selector/offset", -100}}};

// Makes the click handler in the shared form that the icon button takes, so it calls update_editor
// itself with the `app` it is given. It captures the weak editor, the control and the index by
// value, as it outlives this call.
ui::widgets::ClickHandler delete_click(const controller::WeakEditor& weak, commands::LayerControl control,
                                       std::size_t i) {
    return std::make_shared<const std::function<void(const gui::ClickEvent&, gui::Window&, gui::App&)>>(
        [weak, control, i](const gui::ClickEvent&, gui::Window&, gui::App& app) {
            controller::update_editor(
                app, weak, [&](Editor& e, EditorHost& host) { commands::remove_text_animator(e, host, control, i); });
        });
}

// Draws the animator at position `i`, which must be below the number of animators. That position
// is the animator's identity throughout the card: it goes into the element ids, the value paths
// and every command.
gui::AnyElement card(const TextInspectorFrame& frame, std::size_t i) {
    const model::Animator& animator = frame.text.animators[i];
    const commands::LayerControl control = frame.control;
    const std::string index = std::to_string(i);
    // An unnamed animator gets a numbered title that counts from 1, so the one at index 0 is shown
    // as number 1. The ids and paths keep counting from 0.
    const std::string title = !animator.name.empty() ? animator.name
                                                     : platform::fill_placeholders(model::ui_text(UiRow::AnimatorN),
                                                                                   {{"n", std::to_string(i + 1)}});
    // The right click sits on the whole box, so it covers the header, dropdowns and sliders alike.
    // Its target is built now and names the layer, the animator's index and the session and comp
    // being shown.
    gui::Div box = div().flex().flex_col().gap(4).pb(8).on_mouse_down(
        gui::MouseButton::Right,
        controller::run_on_editor_for<gui::MouseDownEvent>(
            frame.weak, [target = CardTarget{CardTarget::Kind::Animator,
                                             frame.layer.id,
                                             {i},
                                             CompView{control.session_number, control.comp}}](
                            Editor& e, EditorHost& host, const gui::MouseDownEvent& event) {
                commands::open_card_menu(e, host, event.position, target);
            }));
    box.child(div()
                  .flex()
                  .flex_row()
                  .gap(6)
                  .items_center()
                  .child(ui::with_text_style(div(), ui::preset::body_strong).flex_1().child(title))
                  .child(ui::widgets::IconButton("anim-del-" + index, "icons/trash.svg")
                             .tooltip(model::ui_string(UiRow::MenuDeleteAnimator))
                             .on_click(delete_click(frame.weak, control, i))));
    // The enum values are narrowed to bytes because choice_dropdown uses them as an index into the
    // labels, with the first label as its fallback.
    box.child(
        div()
            .flex()
            .flex_row()
            .gap(6)
            .child(choice_dropdown(frame, "based-" + index, i, kBasedOn,
                                   static_cast<std::uint8_t>(animator.selector.based_on),
                                   commands::set_animator_based_on))
            .child(choice_dropdown(frame, "shape-" + index, i, kShapes,
                                   static_cast<std::uint8_t>(animator.selector.shape), commands::set_animator_shape)));
    // For animator 0 the start slider edits "/content/animators/0/selector/start".
    const std::string path = "/content/animators/" + index;
    for (const RangeRow& row : kRange) {
        // The id joins prefix, index and layer, as in "anim-start-0-7", so the same slider on
        // another layer has a different id. The dash between the numbers keeps index 1 of layer 12
        // apart from index 11 of layer 2.
        box.child(render_animated_slider_row(frame.editor, row.id + index + "-" + std::to_string(frame.layer.id),
                                             model::ui_string(row.label), frame.layer, row.min, 100, path + row.field,
                                             animation::Kind::Number, false, document::ValueUnit::Percent, 0,
                                             frame.weak));
    }
    // Random order is a plain switch with its own command, unlike the range values above, which go
    // through paths.
    box.child(switch_row(frame, "anim-random-" + index, model::ui_string(UiRow::MenuRandomOrder),
                         animator.selector.randomize, [control, i](Editor& e, EditorHost& host, bool on) {
                             commands::set_animator_random_order(e, host, control, i, on);
                         }));
    return box;
}

}  // namespace

// The cards follow the order of the layer's animators. The add menu comes last and does not depend
// on the loop, so a layer without animators shows the title, the hint and this menu.
gui::AnyElement text_animator_cards(const TextInspectorFrame& frame) {
    ui::components::section::Section section("animators", model::ui_string(UiRow::AnimatorsTitle));
    section.hint(model::ui_string(UiRow::AnimatorsAbout));
    for (std::size_t i = 0; i < frame.text.animators.size(); ++i) section.row(card(frame, i));
    section.row(controller::animator_add_menu(frame.weak, frame.control));
    return section;
}

}  // namespace editor::views
