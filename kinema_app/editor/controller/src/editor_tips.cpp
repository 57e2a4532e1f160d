/*
 * Builds tooltips from up to three parts: a title, a description and an other name. Tips for fixed
 * controls look up the first two in the UI strings, effect tips read all three from the effect
 * catalogue, and the rest take some or all of their text from the caller. Some functions return
 * the Tip itself, others a builder that makes its view on demand.
 */
#include "editor/controller/editor_tips.hpp"

#include <utility>

#include "model/catalogue.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"

namespace editor::controller {

using model::UiRow;
using ui::components::tooltip::Tip;

namespace {

Tip described(UiRow title, UiRow description, std::string other_name) {
    return Tip(model::ui_string(title))
        .with_description(model::ui_string(description))
        .with_other_name(std::move(other_name));
}

}  // namespace

Tip keyframe_button_tip(bool animated) {
    return described(animated ? UiRow::StopwatchAnimated : UiRow::StopwatchAnimate, UiRow::KeyButtonAbout,
                     "Stopwatch, Keyframe");
}

Tip stopwatch_tip(bool animated) {
    // Shares both titles with keyframe_button_tip; only the description and the other name tell
    // the two tips apart.
    return described(animated ? UiRow::StopwatchAnimated : UiRow::StopwatchAnimate, UiRow::StopwatchAbout,
                     "Stopwatch, Animation On/Off");
}

Tip follow_whip_tip() { return described(UiRow::FollowByDragging, UiRow::FollowByDraggingAbout, "Parent, Pick Whip"); }

Tip movement_tip() { return described(UiRow::Movement, UiRow::MovementAbout, "Easy Ease, Interpolation"); }

std::optional<Tip> effect_tip(std::string_view id) {
    // A search in catalogue order where the first matching id wins. An unknown id gives nullopt
    // and not an empty tip, so the caller has to handle having none.
    for (const model::EffectEntry& entry : model::EFFECT_CATALOGUE) {
        if (entry.id != id) continue;
        return Tip(std::string(entry.name()))
            .with_description(std::string(entry.description()))
            .with_other_name(std::string(entry.search_names));
    }
    return std::nullopt;
}

Tip term_only_tip(std::string title, std::string other_name) {
    return Tip(std::move(title)).with_other_name(std::move(other_name));
}

Tip frame_error_tip(std::string message) {
    return Tip(model::ui_string(UiRow::FrameNotDrawnTitle)).with_description(std::move(message));
}

TipBuilder row_tip(std::string title, std::string description, std::string other_name) {
    return ui::components::tooltip::tip_builder(
        Tip(std::move(title)).with_description(std::move(description)).with_other_name(std::move(other_name)));
}

TipBuilder property_label_tip(std::string title, std::string other_name) {
    return ui::components::tooltip::tip_builder(term_only_tip(std::move(title), std::move(other_name)));
}

TipBuilder render_error_tip(std::string error) {
    // The lambda owns the message and copies it at each call, so it can be called repeatedly. The
    // Tip is made only then, which means its title is looked up at that moment.
    return [error = std::move(error)](gui::Window&, gui::App& app) {
        return ui::components::tooltip::new_tip_view(frame_error_tip(error), app);
    };
}

}  // namespace editor::controller
