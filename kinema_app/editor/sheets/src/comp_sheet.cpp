#include "editor/sheets/comp_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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
#include "ui/components/slider.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::sheets {

namespace {

using commands::FRAME_RATE_CHOICES;
using model::ui_string;
using model::UiRow;
using ui::components::slider::Slider;

constexpr double kMinSide = 16;
constexpr double kMaxSide = 8192;

gui::AnyElement preset_row(std::size_t index, bool chosen, const gui::WeakEntity<CompSheet>& sheet, gui::App& app) {
    const ui::Palette& p = ui::current_palette(app);
    const document::CompPreset& preset = document::kCompPresets[index];
    const std::string label = document::comp_preset_label(preset.id);
    return gui::div()
        .id(gui::ElementId("comp-preset", static_cast<std::int64_t>(index)))
        .role("button")
        .label(label)
        .selected(chosen)
        .flex_col()
        .px(10)
        .py(6)
        .rounded(6)
        .border(1)
        .border_color(chosen ? p.primary : p.border)
        .cursor_pointer()
        .hover(gui::refine().bg(p.hover))
        .when(chosen, [&](gui::Div& r) { r.bg(p.primary_tint); })
        .child(ui::with_text_style(gui::div(), ui::preset::body_strong).child(label))
        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                   .text_color(p.text_secondary)
                   .child(document::comp_preset_summary(preset)))
        .on_click([sheet, w = double(preset.width), h = double(preset.height)](const gui::ClickEvent&, gui::Window&,
                                                                               gui::App& a) {
            change_sheet(a, sheet, [&](CompSheet& s) {
                s.width = w;
                s.height = h;
            });
        });
}

gui::Div preset_rows(const CompSheet& sheet, const gui::WeakEntity<CompSheet>& self, gui::App& app) {
    gui::Div rows = gui::div().flex_row().flex_wrap().gap(6);
    for (std::size_t i = 0; i < document::kCompPresets.size(); ++i) {
        const document::CompPreset& preset = document::kCompPresets[i];
        const bool chosen = sheet.width == preset.width && sheet.height == preset.height;
        rows.child(gui::div().w(gui::relative(0.32f)).child(preset_row(i, chosen, self, app)));
    }
    return rows;
}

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

// What OK hands to the composition command, from the values last rendered.
commands::CompSheetSettings settings_of(const CompSheet& sheet, gui::App& app) {
    const std::string& typed = app.read(sheet.name_input).text();
    commands::CompSheetSettings settings;
    settings.mode = sheet.mode;
    settings.name =
        sheet.settings_of_comp && typed == sheet.opened_name ? typed : std::string(platform::trim_white_space(typed));
    settings.rate_choice = static_cast<std::uint8_t>(std::min<std::size_t>(sheet.rate_index, 7));
    settings.width = sheet.width;
    settings.height = sheet.height;
    settings.duration = sheet.seconds;
    settings.shutter_angle = sheet.shutter_angle;
    settings.background = sheet.background;
    settings.keep_rate = sheet.settings_of_comp && !sheet.rate_touched;
    settings.keep_background = sheet.settings_of_comp && !sheet.background_touched;
    return settings;
}

// A new composition's values: the preferred size and length, 30 fps, black.
void fill_new_comp(CompSheet& sheet, const EditorHost& host) {
    const document::DocumentPreferences prefs = host.preferences();
    const document::CompPreset& preset = document::comp_preset(prefs.comp_preset);
    sheet.width = preset.width;
    sheet.height = preset.height;
    sheet.seconds = prefs.comp_seconds;
}

void fill_settings(CompSheet& sheet, const model::Composition& comp) {
    sheet.settings_of_comp = true;
    sheet.width = comp.width;
    sheet.height = comp.height;
    sheet.rate_index = rate_index_of(comp.rate);
    sheet.seconds = comp.duration;
    sheet.shutter_angle = comp.dizore_blur.shutter_angle;
    const gui::Rgb8 bg = commands::swatch_rgb8(comp.background);
    sheet.background = {bg.r, bg.g, bg.b};
}

gui::Entity<gui_kit::InputState> name_input(std::string name, gui::Window& window, gui::App& app) {
    return app.new_entity<gui_kit::InputState>([&](gui::Context<gui_kit::InputState>& cx) {
        gui_kit::InputState input(window, cx);
        input.set_text(std::move(name), cx);
        return input;
    });
}

}  // namespace

std::size_t rate_index_of(const model::Rate& rate) {
    const auto* found = std::find(FRAME_RATE_CHOICES.begin(), FRAME_RATE_CHOICES.end(), rate);
    return found == FRAME_RATE_CHOICES.end() ? 4 : static_cast<std::size_t>(found - FRAME_RATE_CHOICES.begin());
}

gui::AnyElement CompSheet::render(gui::Window& window, gui::Context<CompSheet>& cx) {
    gui::App& app = cx.app();
    const gui::WeakEntity<CompSheet> self = cx.weak_entity();
    const bool settings_mode = mode == CompSheetMode::CompositionSettings;
    const auto side = [&](const char* id, UiRow label, double value, double CompSheet::*field) {
        return Slider(id, ui_string(label), value, kMinSide, kMaxSide)
            .step(1)
            .decimals(0)
            .unit("px")
            .default_value(0)
            .on_change(sheet_field<double>(self, [field](CompSheet& s, double v) { s.*field = whole(v); }));
    };
    const commands::CompSheetSettings confirmed = settings_of(*this, app);
    gui::Div body =
        sheet_column()
            .child(sheet_title(ui_string(settings_mode ? UiRow::MenuCompositionSettings : UiRow::MenuNewComposition)))
            .child(sheet_hint(ui_string(UiRow::CompSheetHint), app))
            .child(section_label(ui_string(UiRow::SheetName), app))
            .child(gui::div().id("comp-name").child(gui_kit::TextInput(name_input).label(ui_string(UiRow::SheetName))))
            .child(section_label(ui_string(UiRow::MadeFor), app))
            .child(preset_rows(*this, self, app))
            .child(
                gui::div()
                    .flex_row()
                    .gap(16)
                    .child(gui::div().flex_1().child(side("comp-w", UiRow::SheetWidth, width, &CompSheet::width)))
                    .child(gui::div().flex_1().child(side("comp-h", UiRow::SheetHeight, height, &CompSheet::height))))
            .child(section_label(ui_string(UiRow::FramesPerSecond), app))
            .child(rate_control(rate_index)
                       .on_change(sheet_field<std::size_t>(self,
                                                           [](CompSheet& s, std::size_t i) {
                                                               s.rate_index = i;
                                                               s.rate_touched = true;
                                                           })))
            .child(Slider("comp-seconds", ui_string(UiRow::SheetLength), seconds, 0.5, 600)
                       .step(1)
                       .decimals(1)
                       .unit("s")
                       .default_value(0)
                       .on_change(sheet_field<double>(self, [](CompSheet& s, double v) { s.seconds = v; })))
            .child(section_label(ui_string(UiRow::RowBackground), app))
            .child(ui::color::CustomColor("comp-sheet-bg", gui::Rgb8{background[0], background[1], background[2]},
                                          sheet_field<gui::Rgb8>(self,
                                                                 [](CompSheet& s, gui::Rgb8 c) {
                                                                     s.background = {c.r, c.g, c.b};
                                                                     s.background_touched = true;
                                                                 })))
            .child(Slider("comp-shutter", ui_string(UiRow::DizoreBlurAmount), shutter_angle, 0, 720)
                       .step(1)
                       .decimals(0)
                       .unit("°")
                       .default_value(180)
                       .tip(ui::components::tooltip::Tip(ui_string(UiRow::DizoreBlurAmount))
                                .with_description(ui_string(UiRow::DizoreBlurAmountAbout))
                                .with_other_name("Shutter Angle"))
                       .on_change(sheet_field<double>(self, [](CompSheet& s, double v) { s.shutter_angle = v; })));
    return sheet_layout(window, std::move(body),
                        sheet_footer(ui_string(settings_mode ? UiRow::SheetApply : UiRow::SheetCreate),
                                     ui::handler([editor = editor, confirmed](gui::Window& w, gui::App& a) {
                                         confirm_sheet(w, a, editor, [confirmed](Editor& e, EditorHost& host) {
                                             commands::confirm_comp_sheet(e, host, confirmed);
                                         });
                                     })));
}

void open_comp_sheet(gui::Window& window, gui::App& app, const controller::WeakEditor& editor, CompSheetMode mode) {
    std::optional<CompSheet> sheet;
    controller::update_editor(app, editor, [&](Editor& e, EditorHost& host) {
        const model::Composition* comp =
            mode == CompSheetMode::CompositionSettings ? document::comp_in_view(e.documents) : nullptr;
        std::string name = comp ? comp->name : ui_string(UiRow::Composition1);
        CompSheet opened{.editor = editor, .name_input = name_input(name, window, app), .mode = mode};
        opened.opened_name = std::move(name);
        if (comp) fill_settings(opened, *comp);
        else fill_new_comp(opened, host);
        sheet = std::move(opened);
    });
    if (!sheet) return;
    open_sheet_layer(window, app,
                     app.new_entity<CompSheet>([&](gui::Context<CompSheet>&) { return std::move(*sheet); }),
                     kCompSheetWidth);
}

}  // namespace editor::sheets
