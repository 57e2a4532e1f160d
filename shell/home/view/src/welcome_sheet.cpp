/*
 * Draws the welcome sheet as a card centred on a full-size backdrop: a header with Skip, two
 * choice cards, a row of settings and a Start button. It keeps no state of its own. What is
 * selected comes in with the WelcomeSheet, and answers leave through its handlers: choose(bool)
 * when a card is picked, finish(true) from Start, finish(false) from Skip or Escape. Appearance
 * goes another way, straight into the shell preferences. The card ids "new" and "pro" tie the
 * choice cards to the code that sets the first focus.
 */
#include "shell/home/view/welcome_sheet.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "gui-kit/icon.hpp"
#include "gui/element/element_id.hpp"
#include "platform/placeholders.hpp"
#include "shell/core_text.hpp"
#include "shell/home/view/start_blocks.hpp"
#include "shell/preference_store.hpp"
#include "shell/settings/apply_preferences.hpp"
#include "shell/settings/language_choices.hpp"
#include "shell/settings/preference_controls.hpp"
#include "shell/start_text.hpp"
#include "ui/components/button.hpp"
#include "ui/components/segmented.hpp"
#include "ui/focus_ring.hpp"
#include "ui/shadows.hpp"
#include "ui/text_preset.hpp"
#include "ui/tooltip.hpp"

namespace shell::home {

namespace {

using settings::DropdownOption;

// The card's width where there is room; max_w(relative(1)) below lets it narrow with its parent.
constexpr float kSheetWidth = 580;

// A label over a control, for the settings row.
gui::Div setting_column(CoreText label, gui::AnyElement control, const ui::Palette& palette) {
    return gui::div()
        .flex()
        .flex_col()
        .gap(6)
        .child(ui::with_text_style(gui::div(), ui::preset::caption_strong)
                   .text_color(palette.text_muted)
                   .child(std::string(core_text(label))))
        .child(std::move(control));
}

// The enum value doubles as the segment index, in both directions, so the segments must stand in
// the numeric order of AppearanceMode. A new mode needs a segment here and a higher bound in
// on_change.
gui::AnyElement appearance_control(const ShellPrefs& prefs) {
    using ui::components::segmented::Segment;
    return gui::AnyElement(
        ui::components::segmented::SegmentedControl(gui::ElementId("welcome-appearance"))
            .segment(Segment{}.label(std::string(core_text(CoreText::AppearanceSystem))))
            .segment(Segment{}.label(std::string(core_text(CoreText::AppearanceLight))))
            .segment(Segment{}.label(std::string(core_text(CoreText::AppearanceDark))))
            .selected(static_cast<std::size_t>(prefs.appearance))
            .on_change(ui::value_handler<std::size_t>([](std::size_t index, gui::Window&, gui::App& app) {
                // Keeps the cast within the three segments: index 1 stays 1, while 3 or more would
                // become 2, the last one.
                const auto mode = static_cast<AppearanceMode>(std::min<std::size_t>(index, 2));
                // Takes effect at once instead of waiting for Start, as this change does not pass
                // through the sheet's handlers.
                change_shell_prefs(app, [mode](ShellPrefs& p) { p.appearance = mode; });
            })));
}

// Builds the title row. The text column may shrink below the width of its text (min_w(0)), so a
// long app name gives way before the Skip control, which has flex_shrink_0. Skip's tooltip
// promises the Escape key, which is handled on the backdrop in render_welcome_sheet, not here.
gui::Div header(const WelcomeSheet& sheet, const ui::Palette& palette, gui::Window& window, gui::App& app) {
    // The click comes after the sheet, a by-value parameter of render_welcome_sheet, has been
    // destroyed. The closure therefore captures its own copy of the handler and no reference to
    // the sheet.
    const ui::ValueHandler<bool> finish = sheet.finish;
    const gui::ElementId skip_id("welcome-skip");
    // The element and activatable below get the same id; change them together.
    gui::Div skip =
        gui::div()
            .id(skip_id)
            .flex()
            .items_center()
            .flex_shrink_0()
            .h(28)
            .px(10)
            .rounded(6)
            .hover(gui::refine().bg(palette.hover))
            .role("button")
            .label(std::string(start_text(StartText::Skip)))
            .tooltip(ui::components::tooltip::tip_builder(
                ui::components::tooltip::Tip(std::string(start_text(StartText::Skip))).with_keystroke("escape")))
            .child(ui::with_text_style(gui::div(), ui::preset::body)
                       .text_color(palette.text_muted)
                       .child(std::string(start_text(StartText::Skip))));
    return gui::div()
        .flex()
        .flex_row()
        .items_center()
        .gap(14)
        .mb(18)
        .child(icon_tile(40, 20, sheet.icon, sheet.accent, palette))
        .child(gui::div()
                   .flex()
                   .flex_col()
                   .flex_1()
                   .min_w(0)
                   .child(ui::with_text_style(gui::div(), ui::preset::title)
                              .text_color(palette.text)
                              .child(platform::fill_placeholders(start_text(StartText::Welcome),
                                                                 {{"app", sheet.display_name}})))
                   .child(ui::with_text_style(gui::div(), ui::preset::body)
                              .text_color(palette.text_muted)
                              .child(std::string(start_text(StartText::WelcomeNote)))))
        .child(activatable(
            std::move(skip), skip_id, [finish](gui::Window& w, gui::App& a) { (*finish)(false, w, a); }, window, app));
}

// Shows one yes-or-no value as two radio cards: advanced_choice false selects "new", true selects
// "pro", so exactly one is selected. Picking a card only reports the choice; the sheet stays until
// finish is called.
gui::Div choices(const WelcomeSheet& sheet, gui::Window& window, gui::App& app) {
    const ui::ValueHandler<bool> choose = sheet.choose;
    // Binds a value to the one-argument handler, because a card's handler takes none:
    // chooser(true) gives a handler that calls choose with true.
    const auto chooser = [choose](bool advanced) {
        return ui::handler([choose, advanced](gui::Window& w, gui::App& a) { (*choose)(advanced, w, a); });
    };
    return gui::div()
        .flex()
        .flex_col()
        .gap(10)
        .child(welcome_choice_card(
            "new", "icons/compass.svg",
            platform::fill_placeholders(start_text(StartText::NewToCraft), {{"craft", sheet.craft_name}}),
            std::string(start_text(StartText::NewToCraftNote)), !sheet.advanced_choice, chooser(false), window, app))
        .child(welcome_choice_card(
            "pro", "icons/sliders-horizontal.svg", std::string(start_text(StartText::UsedBefore)),
            std::string(start_text(StartText::UsedBeforeNote)), sheet.advanced_choice, chooser(true), window, app));
}

// The plain border vanishes on the dark sheet, so a dark card takes a stronger one.
gui::Hsla unselected_border(const ui::Palette& palette) {
    return palette.is_dark ? palette.border_strong.opacity(0.6f) : palette.border;
}

// Reads the preferences anew for each drawing, so both controls show the current values. The
// language column takes the width left over, and the appearance control keeps its own.
gui::Div settings_row(const ui::Palette& palette, gui::App& app) {
    const ShellPrefs prefs = current_shell_prefs(app);
    return gui::div()
        .flex()
        .flex_row()
        .gap(16)
        .mt(20)
        .child(setting_column(CoreText::Language, settings::language_dropdown("welcome-language", prefs), palette)
                   .flex_1()
                   .min_w(0))
        .child(setting_column(CoreText::Appearance, appearance_control(prefs), palette).flex_shrink_0());
}

// The empty flex_1 child takes up the free space and so pushes the button to the right end. Start
// reports true, which sets it apart from Skip and Escape.
gui::Div footer(const WelcomeSheet& sheet) {
    using namespace ui::components::button;
    const ui::ValueHandler<bool> finish = sheet.finish;
    return gui::div()
        .flex()
        .flex_row()
        .items_center()
        .gap(12)
        .mt(24)
        .child(gui::div().flex_1())
        .child(Button(gui::ElementId("welcome-start"), std::string(start_text(StartText::Start)))
                   .size(ButtonSize::Large)
                   .variant(ButtonVariant::Primary)
                   .on_click(ui::handler([finish](gui::Window& w, gui::App& a) { (*finish)(true, w, a); })));
}

}  // namespace

// Takes the sheet by value and returns elements that outlive it, so the handler and the focus
// handle are copied out first. The parts of the card are built from the sheet while it still
// exists.
gui::AnyElement render_welcome_sheet(WelcomeSheet sheet, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    const ui::ValueHandler<bool> finish = sheet.finish;
    const std::optional<gui::FocusHandle> focus = sheet.focus;
    // Puts the first focus on the card already selected: "pro" when advanced_choice is true, else
    // "new". These ids must match the ones choices() gives its cards.
    if (sheet.take_focus)
        window.focus(ui::kept_tab_stop(window, app, gui::ElementId(sheet.advanced_choice ? "pro" : "new")));
    gui::Div card = gui::div()
                        .id("welcome-sheet")
                        .flex()
                        .flex_col()
                        .w(kSheetWidth)
                        .max_w(gui::relative(1))
                        .p(28)
                        .rounded(16)
                        .bg(palette.raised)
                        .shadow(ui::card_shadows(palette))
                        .child(header(sheet, palette, window, app))
                        .child(ui::with_text_style(gui::div(), ui::preset::caption_strong)
                                   .text_color(palette.text_muted)
                                   .mb(8)
                                   .child(std::string(start_text(StartText::HowToStart))))
                        .child(choices(sheet, window, app))
                        .child(settings_row(palette, app))
                        .child(footer(sheet));
    // The key handler sits on the outermost element, so Escape can reach it from the cards, the
    // settings and the buttons inside. The focus handle is optional, and without one the backdrop
    // tracks no focus.
    return gui::div()
        .id("welcome")
        .absolute()
        .top(0)
        .left(0)
        .size_full()
        .flex()
        .items_center()
        .justify_center()
        .bg(palette.scrim)
        .occlude()
        .when(focus.has_value(), [&](gui::Div& d) { d.track_focus(*focus); })
        .on_key_down([finish](const gui::KeyDownEvent& e, gui::Window& w, gui::App& a) {
            // Other keys return before stop_propagation and travel on as usual, which Tab and
            // Enter need.
            if (e.keystroke.key != "escape") return;
            // Stops the key before finishing, so the Escape that ends the welcome does not also
            // trigger an Escape handler further out.
            a.stop_propagation();
            (*finish)(false, w, a);
        })
        .child(std::move(card));
}

// Draws one radio card purely from its arguments. The selected card gets the primary border and a
// tint; the other gets a quiet border and a hover fill, which is left off the selected card so
// that it does not replace the tint. The click goes through activatable to on_choose, and the card
// changes its look when it is drawn again with a new `selected`.
gui::Div welcome_choice_card(std::string id, std::string icon, std::string title, std::string description,
                             bool selected, ui::Handler on_choose, gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    const gui::ElementId card_id(id);
    // The title is used twice: label() copies it, and a later child() moves it away. Calls in a
    // chain run from left to right, so label() has to stay ahead of that move.
    gui::Div card = gui::div()
                        .id(card_id)
                        .w_full()
                        .flex()
                        .flex_row()
                        .items_start()
                        .gap(14)
                        .p(14)
                        .rounded(12)
                        .border(1)
                        .border_color(selected ? palette.primary : unselected_border(palette))
                        .when(selected, [&](gui::Div& d) { d.bg(palette.primary_tint); })
                        .when(!selected, [&](gui::Div& d) { d.hover(gui::refine().bg(palette.hover)); })
                        .role("radio")
                        .label(title)
                        .selected(selected)
                        .child(gui::div()
                                   .size(40)
                                   .flex_shrink_0()
                                   .flex()
                                   .items_center()
                                   .justify_center()
                                   .rounded(12)
                                   .bg(palette.subtle_fill)
                                   .child(gui_kit::icon(std::move(icon), 20).color(palette.text_muted)))
                        .child(gui::div()
                                   .flex()
                                   .flex_col()
                                   .flex_1()
                                   .min_w(0)
                                   .gap(2)
                                   .child(ui::with_text_style(gui::div(), ui::preset::body_strong)
                                              .text_color(palette.text)
                                              .child(std::move(title)))
                                   .child(ui::with_text_style(gui::div(), ui::preset::caption)
                                              .text_color(palette.text_muted)
                                              .child(std::move(description))));
    return activatable(
        std::move(card), card_id, [on_choose](gui::Window& w, gui::App& a) { (*on_choose)(w, a); }, window, app);
}

}  // namespace shell::home
