#include "editor/sheets/render_sheet.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/export_commands.hpp"
#include "editor/sheets/sheet_frame.hpp"
#include "editor/views/export_queue_list.hpp"
#include "media-core/export_preset.hpp"
#include "media-core/movie_settings.hpp"
#include "model/ui_strings.hpp"
#include "ui/components/checkbox.hpp"
#include "ui/components/segmented.hpp"
#include "ui/palette.hpp"
#include "ui/text_preset.hpp"

namespace editor::sheets {

namespace {

using model::ui_string;
using model::UiRow;

constexpr const char* kScaleLabels[] = {"100%", "50%", "25%"};

// Whether a movie of `format` can be written with the codecs in `writable`.
bool writable_with(exports::ExportFormat format, const std::vector<media_core::VideoCodec>& writable) {
    const std::optional<std::string_view> id = exports::preset_for_format(format);
    const media_core::ExportPreset* preset = id ? media_core::export_preset_by_id(*id) : nullptr;
    if (!preset || preset->codec == media_core::VideoCodec::None) return true;
    return std::find(writable.begin(), writable.end(), preset->codec) != writable.end();
}

gui::AnyElement format_choice(std::size_t row, bool chosen, bool available, const gui::WeakEntity<RenderSheet>& sheet,
                              gui::App& app) {
    const ui::Palette& p = ui::current_palette(app);
    const RenderFormat& format = RENDER_FORMATS[RENDER_FORMAT_ORDER[row]];
    gui::Div d = gui::div()
                     .id(gui::ElementId("render-format", static_cast<std::int64_t>(row)))
                     .role("button")
                     .label(ui_string(format.name))
                     .selected(chosen)
                     .flex_col()
                     .px(10)
                     .py(6)
                     .rounded(6)
                     .border(1)
                     .border_color(chosen ? p.primary : p.border)
                     .when(chosen, [&](gui::Div& r) { r.bg(p.primary_tint); })
                     .child(ui::with_text_style(gui::div(), ui::preset::body_strong).child(ui_string(format.name)))
                     .child(ui::with_text_style(gui::div(), ui::preset::caption)
                                .text_color(p.text_secondary)
                                .child(ui_string(available ? format.description : UiRow::CannotWriteThisFormat)));
    if (available) d.cursor_pointer().hover(gui::refine().bg(p.hover));
    else d.opacity(0.5f);
    return d.on_click([sheet, row, available](const gui::ClickEvent&, gui::Window&, gui::App& a) {
        if (!available) return;
        change_sheet(a, sheet, [row](RenderSheet& s) { s.format_row = row; });
    });
}

ui::components::segmented::SegmentedControl choice(const char* id, std::vector<std::string> labels,
                                                   std::size_t selected) {
    ui::components::segmented::SegmentedControl c(id);
    for (std::string& label : labels) c.segment(ui::components::segmented::Segment().label(std::move(label)));
    return std::move(c).selected(selected);
}

}  // namespace

exports::ExportFormat format_at_row(std::size_t row) {
    return RENDER_FORMATS[RENDER_FORMAT_ORDER[std::min<std::size_t>(row, RENDER_FORMAT_ORDER.size() - 1)]].format;
}

bool row_available(std::size_t row, const std::vector<media_core::VideoCodec>& writable) {
    return row >= kFirstStillRow || writable_with(format_at_row(row), writable);
}

gui::AnyElement RenderSheet::render(gui::Window& window, gui::Context<RenderSheet>& cx) {
    gui::App& app = cx.app();
    const gui::WeakEntity<RenderSheet> self = cx.weak_entity();
    const std::vector<media_core::VideoCodec> writable = media_core::available_video_codecs();

    // Two columns, in row order.
    gui::Div rows = gui::div().flex_row().flex_wrap().gap(6);
    for (std::size_t row = 0; row < RENDER_FORMAT_ORDER.size(); ++row) {
        rows.child(gui::div()
                       .w(gui::relative(0.49f))
                       .flex()
                       .flex_col()
                       .child(format_choice(row, row == format_row, row_available(row, writable), self, app)));
    }

    gui::Div column =
        sheet_column()
            .child(sheet_title(ui_string(UiRow::MenuExport)))
            .child(sheet_hint(ui_string(UiRow::RenderSheetHint), app))
            .child(section_label(ui_string(UiRow::RenderFormat), app))
            .child(std::move(rows))
            .child(section_label(ui_string(UiRow::ExportRange), app))
            .child(choice("render-range", {ui_string(UiRow::RangeWorkArea), ui_string(UiRow::WholeComposition)},
                          use_work_area ? 0 : 1)
                       .on_change(sheet_field<std::size_t>(
                           self, [](RenderSheet& s, std::size_t i) { s.use_work_area = i == 0; })))
            .child(section_label(ui_string(UiRow::ExportSize), app))
            .child(choice("render-scale", {kScaleLabels[0], kScaleLabels[1], kScaleLabels[2]}, scale_index)
                       .on_change(
                           sheet_field<std::size_t>(self, [](RenderSheet& s, std::size_t i) { s.scale_index = i; })))
            .child(ui::components::checkbox::Checkbox("render-blur", ui_string(UiRow::ExportDizoreBlur), dizore_blur)
                       .on_change(sheet_field<bool>(self, [](RenderSheet& s, bool on) { s.dizore_blur = on; })));
    if (format_row < kFirstStillRow) {
        column.child(ui::components::checkbox::Checkbox("render-sound", ui_string(UiRow::IncludeSound), include_sound)
                         .on_change(sheet_field<bool>(self, [](RenderSheet& s, bool on) { s.include_sound = on; })));
    }
    if (const std::optional<controller::EditorEntity> e = editor.upgrade())
        column.child(views::ExportQueueList(app.read(*e), editor));

    exports::ExportSettings settings;
    settings.format = format_at_row(format_row);
    settings.scale = RENDER_SCALES[std::min<std::size_t>(scale_index, RENDER_SCALES.size() - 1)];
    settings.use_work_area = use_work_area;
    settings.dizore_blur = dizore_blur;
    settings.include_sound = include_sound;
    return sheet_layout(window, std::move(column),
                        sheet_footer(ui_string(UiRow::ChooseWhere),
                                     ui::handler([editor = editor, settings](gui::Window& w, gui::App& a) {
                                         confirm_sheet(w, a, editor, [settings](Editor& ed, EditorHost& host) {
                                             commands::prompt_export_destination(ed, host, settings);
                                         });
                                     })));
}

void open_render_sheet(gui::Window& window, gui::App& app, const controller::WeakEditor& editor) {
    std::optional<RenderSheet> sheet;
    controller::update_editor(app, editor, [&](Editor& e, EditorHost&) {
        if (!document::current_session(e.documents)) return;
        const model::Composition* comp = document::comp_in_view(e.documents);
        sheet = RenderSheet{.editor = editor, .use_work_area = comp && comp->work_area.has_value()};
    });
    if (!sheet) return;
    open_sheet_layer(window, app, app.new_entity<RenderSheet>([&](gui::Context<RenderSheet>&) { return *sheet; }),
                     kRenderSheetWidth);
}

}  // namespace editor::sheets
