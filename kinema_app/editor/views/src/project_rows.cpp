/*
 * Builds the project panel's two kinds of row, each an icon, a name over a line of details, and a
 * "More" menu. Both start from `row_base` and lead their clicks through `on_item`, which compares
 * session numbers when the click runs, so a handler drawn for one document does nothing after
 * another becomes current. Handlers copy the weak editor and the item's ids, since the row frame
 * holds only references that end with the frame's drawing.
 */
#include "project_rows.hpp"

#include <string>
#include <utility>

#include "document/frame_rate_text.hpp"
#include "editor/actions.hpp"
#include "editor/commands/new_layers.hpp"
#include "editor/commands/project_panel_edits.hpp"
#include "editor/controller/editor_menus.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/bar_button.hpp"
#include "editor/views/comp_summary.hpp"
#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "model/ui_strings.hpp"
#include "timeline_row_frame.hpp"
#include "ui/text_preset.hpp"

namespace editor::views {

namespace {

using model::UiRow;

// Files without a rate of their own are timed at 30 frames a second.
constexpr model::Rate kFileRate{30, 1};

std::string size_text(std::uint32_t width, std::uint32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The duration is written at the composition's own rate, unlike a file's, which uses `kFileRate`.
// A composition of 1920 by 1080 starts with "1920 x 1080, ", followed by the timecode and the rate
// with " fps".
std::string comp_details(const model::Composition& comp) {
    return size_text(comp.width, comp.height) + ", " + duration_timecode(comp.rate, comp.duration) + ", " +
           document::format_frame_rate(comp.rate.num, comp.rate.den) + " fps";
}

// The order of the tests decides the text. A missing file shows only that it is missing, whatever
// else is known about it; a file without a duration, such as a still, shows only its size; audio
// with a duration shows only the timecode; what remains shows size and timecode.
std::string asset_details(const model::Asset& asset, bool missing) {
    if (missing) return model::ui_string(UiRow::FileMissing);
    if (!asset.duration) return size_text(asset.width, asset.height);
    const std::string timecode = duration_timecode(kFileRate, *asset.duration);
    if (asset.kind == model::AssetKind::Audio) return timecode;
    return size_text(asset.width, asset.height) + ", " + timecode;
}

// Kinds other than video and audio share the image icon, so a newly added kind would get it too.
const char* asset_icon(model::AssetKind kind) {
    switch (kind) {
        case model::AssetKind::Video: return "icons/film.svg";
        case model::AssetKind::Audio: return "icons/music.svg";
        default: return "icons/image.svg";
    }
}

gui::Div row_base(std::string id, const ui::Palette& palette) {
    return gui::div()
        .id(std::move(id))
        .flex()
        .flex_row()
        .items_center()
        .py(6)
        .px(8)
        .gap(8)
        .rounded(6)
        .cursor_pointer()
        .hover(gui::refine().bg(palette.hover));
}

// The name above the detail line, growing to fill the row.
gui::AnyElement name_and_details(const std::string& name, ui::TextPreset name_style, std::string details,
                                 const ui::Palette& palette) {
    // A flex item normally refuses to become narrower than its content. The zero minimum width
    // lets this column shrink, so a long name is truncated instead of pushing the row's buttons
    // out.
    return gui::div()
        .flex()
        .flex_col()
        .flex_1()
        .min_w(0)
        .child(ui::with_text_style(gui::div(), name_style).truncate().child(name))
        .child(ui::with_text_style(gui::div(), ui::preset::caption)
                   .text_color(palette.text_muted)
                   .truncate()
                   .child(std::move(details)));
}

// `popover` opened by the "More" button `button`.
gui::AnyElement more_menu(gui_kit::Popover popover, std::string button) {
    // The trigger builds its button later, so it owns the id string. `c_str()` points into that
    // owned copy, which stays alive throughout the call.
    popover.trigger([button = std::move(button)](bool) {
        return bar_button({.id = button.c_str(), .icon = "icons/chevron-down.svg", .tip = {UiRow::MoreTip}});
    });
    return keeps_press(gui::AnyElement(std::move(popover)));
}

// Runs `step` with the item's id while the item's document is still the current one.
template <class Step>
EditorStep on_item(controller::ProjectItem item, Step step) {
    // An id alone does not tell which document it belongs to: item 5 of session 2 must not lead to
    // an edit of an item 5 in session 3. With no current session, or with a different one, the
    // step is skipped silently.
    return [item, step](Editor& e, EditorHost& host) {
        const document::DocumentSession* session = current_session(e);
        if (session && session->session_number == item.session) step(e, host, item.id);
    };
}

}  // namespace

// Element ids are built from the composition's id, not its name, so renaming it or giving two
// compositions the same name does not disturb them.
gui::AnyElement comp_row(const ProjectRowFrame& frame, const model::Composition& comp, bool in_view) {
    const std::string id = std::to_string(comp.id);
    gui::Div row = row_base("comp-row-" + id, frame.palette);
    if (in_view) row.bg(frame.palette.primary_tint);
    const controller::ProjectItem item{frame.session, comp.id};
    return std::move(row)
        .on_click(
            [weak = frame.weak, show = on_item(item, commands::view_comp)](
                const gui::ClickEvent&, gui::Window&, gui::App& app) { controller::update_editor(app, weak, show); })
        .child(gui_kit::icon("icons/film.svg").color(frame.palette.text_secondary))
        .child(name_and_details(comp.name, ui::preset::body_strong, comp_details(comp), frame.palette))
        .child(more_menu(controller::comp_row_menu(frame.weak, item, "comp-menu-" + id), "comp-more-" + id));
}

// `missing` changes the icon, the detail line and whether the relink button appears; the double
// click and the add button are present either way.
gui::AnyElement asset_row(const ProjectRowFrame& frame, const model::Asset& asset, bool missing) {
    const std::string id = std::to_string(asset.id);
    const controller::ProjectItem item{frame.session, asset.id};
    // One step serves both the double click and the plus button, so the two add the file in the
    // same way. The lambda is needed because `add_asset_layer` takes the id before the host, while
    // `on_item` passes the host first.
    const EditorStep add = on_item(item, [](Editor& e, EditorHost& host, std::uint64_t asset_id) {
        commands::add_asset_layer(e, asset_id, host);
    });
    gui::Div row = row_base("asset-row-" + id, frame.palette);
    row.on_click([weak = frame.weak, add](const gui::ClickEvent& click, gui::Window&, gui::App& app) {
           // Clicks made with the keyboard count one, so only a pointer double click adds.
           if (click.up.click_count > 1) controller::update_editor(app, weak, add);
       })
        .child(missing ? gui_kit::icon("icons/triangle-alert.svg").color(frame.palette.warning)
                       : gui_kit::icon(asset_icon(asset.kind)).color(frame.palette.text_secondary))
        .child(name_and_details(asset.name, ui::preset::body, asset_details(asset, missing), frame.palette));
    // Kept in a named local because the button's `id` field takes a character pointer, which must
    // stay valid until `bar_button` returns.
    const std::string add_id = "asset-add-" + id;
    row.child(keeps_press(bar_button({.id = add_id.c_str(),
                                      .icon = "icons/plus.svg",
                                      .tip = {UiRow::MenuAddToComposition, UiRow::AddToCompositionAbout},
                                      .handler = controller::run_on_editor(frame.weak, add)})))
        .child(more_menu(controller::asset_row_menu(frame.weak, item, "asset-menu-" + id), "asset-more-" + id));
    // Relinking is an application action that carries no asset id, so unlike the row's other
    // handlers it is not tied to this file or checked by `on_item`.
    if (missing) {
        const std::string relink_id = "asset-relink-" + id;
        row.child(keeps_press(bar_button({.id = relink_id.c_str(),
                                          .icon = "icons/folder-open.svg",
                                          .tip = {UiRow::MenuFindMovedFiles, UiRow::FindMovedFileAbout},
                                          .action = shared_action<kinema::Relink>()})));
    }
    return row;
}

}  // namespace editor::views
