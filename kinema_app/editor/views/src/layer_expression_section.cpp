/*
 * Lets the user write a script for one transform property of the shown layer. The editor's chosen
 * property picks the channel, the channel gives the layer's expression, and its source fills a
 * text input that the editor keeps between frames. Typing goes the other way, through the input's
 * change event to the commit command. The kept record remembers the source it last agreed on,
 * which is how an outside change is told from an unchanged one.
 */
#include "layer_expression_section.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue_segments.hpp"
#include "editor/commands/expression_channels.hpp"
#include "editor/commands/expression_property_name.hpp"
#include "editor/commands/expression_text.hpp"
#include "editor/commands/layer_inspector_edits.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "gui-kit/icon.hpp"
#include "gui-kit/text_input.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/section.hpp"
#include "ui/components/segmented.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using gui::div;
using model::UiRow;

// The channels' labels, in the order of `commands::kExpressionChannels`.
constexpr std::array<UiRow, commands::kExpressionChannels.size()> kChannelLabels{
    UiRow::RowPosition, UiRow::RowSize, UiRow::RowRotation, UiRow::RowOpacity, UiRow::RowPivot};

// Code, the same in every language.
constexpr std::string_view kPlaceholder = "wiggle(2, 30)";

// A new multi-line input holding `source`; each change of its text is committed to the
// expression at `path` of the control's layer while the editor keeps this input.
ExpressionInput new_expression_input(const LayerInspectorFrame& frame, std::string path, std::string source) {
    gui::Entity<gui_kit::InputState> input =
        frame.app.new_entity<gui_kit::InputState>([&](gui::Context<gui_kit::InputState>& cx) {
            gui_kit::InputState state(frame.window, cx);
            state.multi_line(true);
            state.placeholder(std::string(kPlaceholder));
            state.set_text(source, cx);
            return state;
        });
    // The subscription is returned inside the record with its input, so the two are kept and
    // replaced together. The path is copied here because it is moved into the record further down.
    gui::Subscription changes = frame.app.subscribe<gui_kit::InputEvent>(
        input,
        [input, control = frame.control, path, weak = frame.weak](const gui_kit::InputEvent& event, gui::App& app) {
            // Other input events carry no new text to commit.
            if (event.kind != gui_kit::InputEvent::Kind::Change) return;
            const std::string text = app.read(input).text();
            controller::update_editor(app, weak, [&](Editor& e, EditorHost& host) {
                // The editor may by now keep the input of another layer or channel, or none.
                // Without this test a late event from a replaced input would still write to the
                // path it captured.
                if (!e.expression_input || !(e.expression_input->input == input)) return;
                // The record's source goes along with the new text, so the command has both the
                // old and the new wording.
                commands::commit_expression_text(e, host, control, path, text, e.expression_input->source);
            });
        });
    // The session number and composition are part of the record's identity, so a layer with the
    // same id in another document or composition does not take over this input.
    const CompView view{frame.session.session_number, frame.session.comp_in_view};
    return ExpressionInput{
        view, frame.layer.id, std::move(path), std::move(source), std::move(input), std::move(changes)};
}

// The editor's input for the expression at `path` of the shown layer, whose source is
// `source` (empty for none): the kept one, filled again when the source changed under it,
// or a new one in its place.
gui::Entity<gui_kit::InputState> expression_input(const LayerInspectorFrame& frame, std::string_view path,
                                                  const std::string& source) {
    const CompView view{frame.session.session_number, frame.session.comp_in_view};
    const std::optional<ExpressionInput>& kept = frame.editor.expression_input;
    // All four parts must match. Switching from position to opacity changes the path alone, and
    // that is enough to make a new input.
    if (kept && kept->view == view && kept->layer == frame.layer.id && kept->path == path) {
        // Refilling just when the source differs leaves the field alone on ordinary frames. An
        // undo, for example, would change the source from outside and lead here.
        if (kept->source != source) {
            // Copied first, because the record that kept refers to is changed by the next call.
            gui::Entity<gui_kit::InputState> input = kept->input;
            // The record takes the new source before the field does, so code that runs during the
            // refill already reads the new one, and the next frame finds them equal.
            controller::update_editor(frame.app, frame.weak,
                                      [&](Editor& e, EditorHost&) { e.expression_input->source = source; });
            frame.app.update(input, [&](gui_kit::InputState& state, gui::Context<gui_kit::InputState>& cx) {
                state.set_text(source, cx);
            });
        }
        return kept->input;
    }
    ExpressionInput made = new_expression_input(frame, std::string(path), source);
    // This handle must be copied out before the record is moved into the editor. Storing the
    // record drops the previous one with its subscription.
    gui::Entity<gui_kit::InputState> input = made.input;
    controller::update_editor(frame.app, frame.weak,
                              [&](Editor& e, EditorHost&) { e.expression_input = std::move(made); });
    return input;
}

// The segments follow the label table, so the selected index must count channels in the same order
// as the commands do.
gui::AnyElement channel_choice(const LayerInspectorFrame& frame, std::size_t selected) {
    return catalogue_segments("expr-channel", kChannelLabels)
        .selected(selected)
        .compact(true)
        .wrap(true)
        .on_change(controller::run_on_editor_with<std::size_t>(frame.weak, [](Editor& e, EditorHost& host,
                                                                              std::size_t segment) {
            // Capped before narrowing to a byte: without the cap an index of 256 would wrap round
            // to 0 and choose the first channel.
            commands::choose_expression_channel(e, host,
                                                static_cast<std::uint8_t>(std::min<std::size_t>(segment, 255)));
        }));
}

// The message the last evaluation gave for the channel's expression of the shown layer.
std::optional<std::string> channel_problem(const LayerInspectorFrame& frame, std::string_view path) {
    // Failures are recorded under a property name, not a path, so the path is translated first. A
    // path without such a name can have no message.
    const std::optional<std::string_view> name = commands::expression_property_name(path);
    if (!name) return std::nullopt;
    // The first failure matching both layer and property wins; later ones for the same pair are
    // not shown.
    for (const render::ExpressionFailure& failure : frame.editor.expression_problems)
        if (failure.layer == frame.layer.id && failure.property == *name) return failure.text;
    return std::nullopt;
}

gui::AnyElement problem_row(const LayerInspectorFrame& frame, std::string message) {
    const gui::Hsla colour = frame.palette.danger;
    // The zero minimum width lets the message box shrink below its text's natural width, so a long
    // message does not push the row wider than the inspector.
    return div()
        .id("expr-problem")
        .flex()
        .flex_row()
        .items_start()
        .gap(6)
        .text_color(colour)
        .child(gui_kit::icon("icons/triangle-alert.svg", 14).color(colour))
        .child(ui::with_text_style(div(), ui::preset::caption).flex_1().min_w(0).child(std::move(message)));
}

}  // namespace

gui::AnyElement layer_expression_section(const LayerInspectorFrame& frame) {
    // The editor's inspector property decides which channel is shown, so the input, the problem
    // and the switch below all concern the same property.
    const std::size_t channel = commands::expression_channel_index(frame.editor.inspector_property);
    const commands::ExpressionChannel& shown = commands::kExpressionChannels[channel];
    const std::optional<animation::Expression> expr =
        commands::property_expression(frame.layer, shown.path, shown.kind);
    // A property without an expression gives an empty source, and the input then shows its
    // placeholder.
    const std::string source = expr ? expr->source : std::string();

    ui::components::section::Section section("expression", model::ui_string(UiRow::ExpressionTitle));
    section.hint(model::ui_string(UiRow::ExpressionAbout));
    section.row(channel_choice(frame, channel));
    section.row(div().h(72).flex().flex_col().font_family("Menlo").child(
        gui_kit::text_input(expression_input(frame, shown.path, source))));
    if (std::optional<std::string> problem = channel_problem(frame, shown.path))
        section.row(problem_row(frame, std::move(*problem)));
    // The switch depends on there being an expression, not on its being enabled; a disabled one
    // must keep its switch so that it can be turned on again.
    if (expr) {
        section.row(inspector_switch_row(frame, "expr-on", model::ui_string(UiRow::ExpressionOn), expr->enabled,
                                         [control = frame.control, path = std::string(shown.path), kind = shown.kind](
                                             Editor& e, EditorHost& host, bool on) {
                                             commands::set_expression_enabled(e, host, control, path, kind, on);
                                         }));
    }
    section.row(ui::with_text_style(div(), ui::preset::caption)
                    .text_color(frame.palette.text_secondary)
                    .child(model::ui_string(UiRow::ExpressionExamples)));
    return section;
}

}  // namespace editor::views
