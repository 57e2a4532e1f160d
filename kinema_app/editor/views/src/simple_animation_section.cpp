/*
 * Builds the simple mode's animation section: two groups of preset chips, a length slider and a
 * movement choice. The slider and the segments show the editor's `preset_duration` and
 * `preset_ease` and write them back through commands, so the two values belong to the editor and
 * not to a layer. The chips are given the presets, the palette and the weak editor, but not the
 * length or movement.
 */
#include "simple_animation_section.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "catalogue_segments.hpp"
#include "document/presets/animation_preset.hpp"
#include "editor/commands/layer_inspector_edits.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/preset_chips.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/section.hpp"
#include "ui/components/segmented.hpp"
#include "ui/components/slider.hpp"
#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"

namespace editor::views {

namespace {

using document::AnimationPreset;
using gui::div;
using model::UiRow;

// The chips receive the presets in this order. An entrance belongs here and an exit in kExits,
// since each array is drawn under its own heading.
constexpr std::array<AnimationPreset, 5> kEntrances{AnimationPreset::FadeIn, AnimationPreset::SlideUp,
                                                    AnimationPreset::Pop, AnimationPreset::SlideLeft,
                                                    AnimationPreset::SpinIn};
constexpr std::array<AnimationPreset, 3> kExits{AnimationPreset::FadeOut, AnimationPreset::Shrink,
                                                AnimationPreset::SlideDown};

// The movements in segment order: even, smooth, bouncy.
constexpr std::array<UiRow, 3> kMovements{UiRow::MenuEven, UiRow::MenuSmooth, UiRow::MenuBouncy};

// Both limits are in seconds, as the slider's unit shows. With steps of 0.1 and one decimal, each
// step is visible in the number.
constexpr double kShortest = 0.2;
constexpr double kLongest = 3.0;

// Stacks a small heading over the chips. The presets come as a span so that the five entrances and
// the three exits can share this function.
gui::AnyElement chip_group(const LayerInspectorFrame& frame, UiRow label, std::span<const AnimationPreset> presets) {
    return div()
        .flex()
        .flex_col()
        .gap(6)
        .child(ui::with_text_style(div(), ui::preset::caption_strong)
                   .text_color(frame.palette.text_secondary)
                   .child(model::ui_string(label)))
        .child(render_preset_chips(div(), frame.palette, presets, frame.weak));
}

// The handler captures nothing: the length is one value for the whole editor, so no layer or
// session has to be named.
gui::AnyElement length_slider(const LayerInspectorFrame& frame) {
    return ui::components::slider::Slider("anim-length", model::ui_string(UiRow::PresetLength),
                                          frame.editor.preset_duration, kShortest, kLongest)
        .unit("s")
        .step(0.1)
        .decimals(1)
        .on_change(controller::run_on_editor_with<double>(frame.weak, [](Editor& e, EditorHost& host, double seconds) {
            commands::set_preset_length(e, host, seconds);
        }));
}

gui::AnyElement movement_choice(const LayerInspectorFrame& frame) {
    const std::string title = model::ui_string(UiRow::Movement);
    // Built first and moved into the column below, where the selection and the handler are added.
    ui::components::segmented::SegmentedControl control = catalogue_segments("movement", kMovements);
    // The label needs an id of its own to carry the tooltip, which also gives the names "Easy
    // Ease, Interpolation" for the same idea.
    return div()
        .flex()
        .flex_col()
        .gap(6)
        .child(ui::with_text_style(div().id("movement-label"), ui::preset::body)
                   .text_color(frame.palette.text_secondary)
                   .tooltip(ui::components::tooltip::tip_builder(
                       ui::components::tooltip::Tip(title)
                           .with_description(model::ui_string(UiRow::MovementAbout))
                           .with_other_name("Easy Ease, Interpolation")))
                   .child(title))
        .child(std::move(control)
                   .selected(std::min<std::size_t>(frame.editor.preset_ease, kMovements.size() - 1))
                   .full_width(true)
                   .on_change(controller::run_on_editor_with<std::size_t>(
                       frame.weak, [](Editor& e, EditorHost& host, std::size_t segment) {
                           // The segment number is what gets stored, so the order of kMovements
                           // fixes its meaning: bouncy is 2. The limit 2 here is the last index of
                           // that array, as is `kMovements.size() - 1` in the selection above, and
                           // both must agree if a movement is added. A stored 7 would show as
                           // segment 2.
                           commands::choose_preset_movement(
                               e, host, static_cast<std::uint8_t>(std::min<std::size_t>(segment, 2)));
                       })));
}

}  // namespace

gui::AnyElement simple_animation_section(const LayerInspectorFrame& frame) {
    ui::components::section::Section section("simple-anim", model::ui_string(UiRow::SimpleAnimTitle));
    section.hint(model::ui_string(UiRow::SimpleAnimAbout));
    // The rows appear in the order they are added.
    section.row(chip_group(frame, UiRow::ComesInWith, kEntrances))
        .row(chip_group(frame, UiRow::GoesOutWith, kExits))
        .row(length_slider(frame))
        .row(movement_choice(frame));
    return section;
}

}  // namespace editor::views
