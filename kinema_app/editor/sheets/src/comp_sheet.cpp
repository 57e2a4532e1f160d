/*
 * Builds the sheet that either creates a composition or edits the one in view, and turns its
 * values into a single editor command. Opening it reads the editor once and fills a CompSheet from
 * the preferences or from the composition. The controls then write into that entity through a weak
 * handle, and each render draws from its fields. OK copies the fields into a settings value and
 * returns a step that applies it later, when the sheet may be gone. Flags beside the values record
 * what the user touched, so that a rate or background the controls cannot show exactly is kept.
 */
#include "editor/sheets/comp_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "document/frame_rate_text.hpp"
#include "document/sessions/comp_preset_texts.hpp"
#include "document/sessions/comp_presets.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/colour_fields.hpp"
#include "editor/commands/comp_sheet.hpp"
#include "editor/sheets/sheet_frame.hpp"
#include "model/ui_strings.hpp"
#include "platform/white_space.hpp"
#include "ui/color/custom_color.hpp"
#include "ui/components/segmented.hpp"

namespace editor::sheets {

namespace {

using commands::FRAME_RATE_CHOICES;
using model::ui_string;
using model::UiRow;

// These limits bound the two side sliders only. Presets and the fill functions write width and
// height directly, without checking them against this range.
constexpr double kMinSide = 16;
constexpr double kMaxSide = 8192;

// A tile is marked as chosen by comparing sizes, not by remembering the click. Dragging the
// sliders to a preset's size therefore marks its tile too, and moving either side away clears the
// mark.
gui::Div preset_tiles(const CompSheet& sheet, const gui::WeakEntity<CompSheet>& self, gui::Window& window,
                      gui::App& app) {
    std::vector<gui::AnyElement> tiles;
    for (std::size_t i = 0; i < document::kCompPresets.size(); ++i) {
        const document::CompPreset& preset = document::kCompPresets[i];
        tiles.push_back(choice_tile(window, app,
                                    {.id = gui::ElementId("comp-preset", static_cast<std::int64_t>(i)),
                                     .name = document::comp_preset_label(preset.id),
                                     .about = document::comp_preset_summary(preset),
                                     .chosen = sheet.width == preset.width && sheet.height == preset.height,
                                     .on_choose = ui::handler([self, w = double(preset.width),
                                                               h = double(preset.height)](gui::Window&, gui::App& a) {
                                         // Only the two sides are written, so the rate, length and
                                         // background picked earlier stay as they are.
                                         change_sheet(a, self, [&](CompSheet& s) {
                                             s.width = w;
                                             s.height = h;
                                         });
                                     })}));
    }
    return tile_grid(std::move(tiles), 3);
}

// `selected` may be one past the last choice, which leaves each segment unselected. render passes
// that for a rate outside the list.
ui::components::segmented::SegmentedControl rate_control(std::size_t selected) {
    ui::components::segmented::SegmentedControl c("comp-rate");
    for (const model::Rate& rate : FRAME_RATE_CHOICES)
        c.segment(ui::components::segmented::Segment().label(document::format_frame_rate(rate.num, rate.den)));
    // A press on the rate shown counts as choosing it: it may stand for a rate that is not
    // among the choices.
    return std::move(c).selected(selected).report_chosen(true);
}

// A side in pixels as the sheet keeps it.
double whole(double v) { return std::round(v); }

// What OK hands to the composition command: the sheet's values and the name as typed now.
commands::CompSheetSettings settings_of(const CompSheet& sheet, gui::App& app) {
    // The text is read from the input's own state, because the sheet's fields hold only the name
    // it opened with.
    const std::string& typed = app.read(sheet.name_input).text();
    commands::CompSheetSettings settings;
    settings.mode = sheet.mode;
    // An existing name that was not edited passes untrimmed, so OK on " Loop " does not rename it
    // to "Loop". An edited or new name loses its outer white space.
    settings.name =
        sheet.settings_of_comp && typed == sheet.opened_name ? typed : std::string(platform::trim_white_space(typed));
    // The cap comes before the narrowing to a byte: without it an index of 300 would wrap to 44
    // instead of staying at the last choice.
    settings.rate_choice = static_cast<std::uint8_t>(std::min<std::size_t>(sheet.rate_index, 7));
    settings.width = sheet.width;
    settings.height = sheet.height;
    settings.duration = sheet.seconds;
    settings.shutter_angle = sheet.shutter_angle;
    settings.background = sheet.background;
    // For a 12 fps composition rate_index is the fallback 4, which stands for 30 fps. Without this
    // flag, changing only the size would change the rate as well.
    settings.keep_rate = sheet.settings_of_comp && !sheet.rate_touched;
    // The sheet's colour has three 8-bit channels and no alpha. Writing it back untouched would
    // make a half-transparent background opaque and round its channels.
    settings.keep_background = sheet.settings_of_comp && !sheet.background_touched;
    return settings;
}

// A new composition's values: the preferred size and length, 30 fps, black.
void fill_new_comp(CompSheet& sheet, const EditorHost& host) {
    // Rate, shutter angle and background are not written here; they keep the values CompSheet is
    // declared with.
    const document::DocumentPreferences prefs = host.preferences();
    const document::CompPreset& preset = document::comp_preset(prefs.comp_preset);
    sheet.width = preset.width;
    sheet.height = preset.height;
    sheet.seconds = prefs.comp_seconds;
}

// Copies an existing composition into the sheet. rate_listed is needed beside rate_index because
// the index alone is ambiguous: 12 fps and 30 fps both give 4.
void fill_settings(CompSheet& sheet, const model::Composition& comp) {
    sheet.settings_of_comp = true;
    sheet.rate_listed =
        std::find(FRAME_RATE_CHOICES.begin(), FRAME_RATE_CHOICES.end(), comp.rate) != FRAME_RATE_CHOICES.end();
    sheet.width = comp.width;
    sheet.height = comp.height;
    sheet.rate_index = rate_index_of(comp.rate);
    sheet.seconds = comp.duration;
    sheet.shutter_angle = comp.dizore_blur.shutter_angle;
    const gui::Rgb8 bg = commands::swatch_rgb8(comp.background);
    sheet.background = {bg.r, bg.g, bg.b};
}

// The input is an entity made once on opening and held by the sheet, so typed text survives when
// the sheet renders again.
gui::Entity<gui_kit::InputState> name_input(std::string name, gui::Window& window, gui::App& app) {
    return app.new_entity<gui_kit::InputState>([&](gui::Context<gui_kit::InputState>& cx) {
        gui_kit::InputState input(window, cx);
        input.set_text(std::move(name), cx);
        return input;
    });
}

}  // namespace

// Rates match by numerator and denominator, not by value. 48/2 equals 24 fps but is not found, so
// it gives the fallback 4, just as 12/1 does.
std::size_t rate_index_of(const model::Rate& rate) {
    const auto* found = std::find(FRAME_RATE_CHOICES.begin(), FRAME_RATE_CHOICES.end(), rate);
    return found == FRAME_RATE_CHOICES.end() ? 4 : static_cast<std::size_t>(found - FRAME_RATE_CHOICES.begin());
}

// Rebuilds the whole sheet from the fields. The handlers get a weak handle, so the elements do not
// keep the sheet alive.
gui::AnyElement CompSheet::render(gui::Window& window, gui::Context<CompSheet>& cx) {
    gui::App& app = cx.app();
    const gui::WeakEntity<CompSheet> self = cx.weak_entity();
    const bool settings_mode = mode == CompSheetMode::CompositionSettings;
    // Serves both sides, told apart by the pointer to member. The value is rounded as it is
    // stored, so 1079.6 becomes 1080 and the preset tiles can compare sizes exactly.
    const auto side = [&](const char* id, UiRow label, double value, double opened_value, double CompSheet::*field) {
        return sheet_slider(id, ui_string(label), value, kMinSide, kMaxSide, opened_value, self,
                            [field](CompSheet& s, double v) { s.*field = whole(v); })
            .decimals(0)
            .unit("px");
    };
    // A rate that is not among the choices shows none of them until one is picked.
    const std::size_t shown_rate = rate_listed || rate_touched ? rate_index : FRAME_RATE_CHOICES.size();
    gui::Div body =
        sheet_column()
            .child(sheet_title(ui_string(settings_mode ? UiRow::MenuCompositionSettings : UiRow::MenuNewComposition)))
            .child(sheet_hint(ui_string(UiRow::CompSheetHint), app))
            .child(section_label(ui_string(UiRow::SheetName), app))
            .child(gui::div().id("comp-name").child(gui_kit::TextInput(name_input).label(ui_string(UiRow::SheetName))))
            .child(section_label(ui_string(UiRow::MadeFor), app))
            .child(preset_tiles(*this, self, window, app))
            .child(gui::div()
                       .flex_row()
                       .gap(16)
                       .child(gui::div().flex_1().child(
                           side("comp-w", UiRow::SheetWidth, width, opened.width, &CompSheet::width)))
                       .child(gui::div().flex_1().child(
                           side("comp-h", UiRow::SheetHeight, height, opened.height, &CompSheet::height))))
            .child(section_label(ui_string(UiRow::FramesPerSecond), app))
            .child(rate_control(shown_rate)
                       .on_change(sheet_field<std::size_t>(self,
                                                           [](CompSheet& s, std::size_t i) {
                                                               // The flag matters even when the index stays the
                                                               // same: a 12 fps composition already holds index 4,
                                                               // and pressing 30 fps changes only rate_touched.
                                                               s.rate_index = i;
                                                               s.rate_touched = true;
                                                           })))
            .child(sheet_slider("comp-seconds", ui_string(UiRow::SheetLength), seconds, 0.5, 600, opened.seconds, self,
                                [](CompSheet& s, double v) { s.seconds = v; })
                       .decimals(1)
                       .unit("s"))
            .child(section_label(ui_string(UiRow::RowBackground), app))
            .child(ui::color::CustomColor("comp-sheet-bg", gui::Rgb8{background[0], background[1], background[2]},
                                          sheet_field<gui::Rgb8>(self,
                                                                 [](CompSheet& s, gui::Rgb8 c) {
                                                                     s.background = {c.r, c.g, c.b};
                                                                     // From here on the picked colour replaces the
                                                                     // composition's background, alpha included.
                                                                     s.background_touched = true;
                                                                 })))
            .child(sheet_slider("comp-shutter", ui_string(UiRow::DizoreBlurAmount), shutter_angle, 0, 720,
                                opened.shutter_angle, self, [](CompSheet& s, double v) { s.shutter_angle = v; })
                       .decimals(0)
                       .unit("°")
                       .default_value(180)
                       .tip(ui::components::tooltip::Tip(ui_string(UiRow::DizoreBlurAmount))
                                .with_description(ui_string(UiRow::DizoreBlurAmountAbout))
                                .with_other_name("Shutter Angle")));
    return sheet_layout(window, std::move(body),
                        sheet_ok(ui_string(settings_mode ? UiRow::SheetApply : UiRow::SheetCreate), self,
                                 [](const CompSheet& sheet, gui::App& a) -> EditorStep {
                                     // The settings are computed when OK asks for the step, not
                                     // when the step runs, so the step needs neither the sheet nor
                                     // its name input.
                                     return [settings = settings_of(sheet, a)](Editor& e, EditorHost& host) {
                                         commands::confirm_comp_sheet(e, host, settings);
                                     };
                                 }));
}

// Works in two phases: the sheet is filled while the editor is being updated, and opened after
// that update has ended. If the callback does not run, `sheet` stays empty and nothing opens.
void open_comp_sheet(gui::Window& window, gui::App& app, const controller::WeakEditor& editor, CompSheetMode mode) {
    std::optional<CompSheet> sheet;
    controller::update_editor(app, editor, [&](Editor& e, EditorHost& host) {
        // Settings mode with no composition in view gives null here. The sheet then shows a new
        // composition's values under the settings title, and the command refuses the OK.
        const model::Composition* comp =
            mode == CompSheetMode::CompositionSettings ? document::comp_in_view(e.documents) : nullptr;
        std::string name = comp ? comp->name : ui_string(UiRow::Composition1);
        CompSheet opened{.editor = editor, .name_input = name_input(name, window, app), .mode = mode};
        // The input took a copy of the name above, so the string can be moved now. settings_of
        // compares the typed text with it.
        opened.opened_name = std::move(name);
        if (comp) fill_settings(opened, *comp);
        else fill_new_comp(opened, host);
        // Must follow the fill: taken earlier, the sliders would reset to the declared defaults
        // instead of the values the sheet opened with.
        opened.opened = {opened.width, opened.height, opened.seconds, opened.shutter_angle};
        sheet = std::move(opened);
    });
    if (sheet) open_sheet(window, app, std::move(*sheet), kCompSheetWidth);
}

}  // namespace editor::sheets
