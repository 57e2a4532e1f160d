/*
 * Assembles the editor window's title bar from the current state. editor_title_bar adds the menu
 * strip, then the leading controls for the open document, then the trailing items. Trailing items
 * are OverflowItems, pairing the control in the bar with the entry that stands for it in the more
 * menu, so both must do the same thing. Clicks do not change the editor directly: they dispatch an
 * action or run a callback through the weak editor handle. Without a session the home, title,
 * undo, redo and export controls are absent.
 */
#include "editor/views/title_bar.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/sessions/documents.hpp"
#include "editor/actions.hpp"
#include "editor/controller/action_clicks.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "editor/views/ai_connect_chip.hpp"
#include "editor/views/title_bar_texts.hpp"
#include "gui/element/div.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "shell/start_text.hpp"
#include "ui/appearance.hpp"
#include "ui/chrome/doc_title.hpp"
#include "ui/components/button.hpp"
#include "ui/components/menu.hpp"
#include "ui/components/segmented.hpp"
#include "ui/palette.hpp"
#include "ui/tooltip.hpp"
#include "ui/widgets/icon_button.hpp"

namespace editor::views {

namespace {

using model::UiRow;
using ui::components::menu::MenuItem;
using ui::components::overflow::OverflowItem;
using ui::components::tooltip::Tip;
using ui::widgets::IconButton;

// The application's accent, which the document title's badge wears.
constexpr gui::Hsla kAppAccent{0.9333f, 0.7328f, 0.5451f, 1.0f};

std::string row(UiRow r) { return model::ui_string(r); }

// `handler` as an icon button's click.
ui::widgets::ClickHandler click_of(ui::Handler handler) {
    // Adapts a handler that takes no event by dropping the click event. The handler is
    // dereferenced on click, so it must not be null.
    return std::make_shared<const std::function<void(const gui::ClickEvent&, gui::Window&, gui::App&)>>(
        [handler = std::move(handler)](const gui::ClickEvent&, gui::Window& w, gui::App& app) { (*handler)(w, app); });
}

// The action is cloned because callers pass a temporary that is gone once their statement ends.
IconButton action_button(std::string id, std::string icon, Tip tip, const gui::Action& action) {
    return std::move(IconButton(std::move(id), std::move(icon)).tip(std::move(tip)).action(action.clone()));
}

// Called only with a session, since the title, save state and history are read from it.
void add_leading(ui::chrome::TitleBar& bar, const document::DocumentSession& session, const ui::Palette& palette) {
    const document::History& history = session.history;
    bar.leading(
        action_button("home", "icons/house.svg",
                      Tip(row(UiRow::Home)).with_description(row(UiRow::HomeAbout)).with_keystroke("secondary-shift-h"),
                      kinema::ShowStart{}));
    bar.leading(ui::chrome::DocTitle(session.name, kAppAccent, "icons/orbit.svg")
                    .status(save_state_text(session))
                    .status_id("save-state"));
    bar.leading(gui::div().w(1).h(18).mx(6).flex_shrink_0().bg(palette.border));
    // Step 0 has nothing before it to go back to. undo_title falls back to the plain menu text in
    // the same case.
    bar.leading(action_button("undo", "icons/undo-2.svg", Tip(undo_title(history)).with_keystroke("secondary-z"),
                              kinema::Undo{})
                    .disabled(history.current == 0));
    // One is added to the index instead of taken from the size, which would wrap around for an
    // empty history. With three steps, current 1 leaves a step to redo and current 2 disables the
    // button.
    bar.leading(action_button("redo", "icons/redo-2.svg", Tip(redo_title(history)).with_keystroke("secondary-shift-z"),
                              kinema::Redo{})
                    .disabled(history.current + 1 >= history.steps.size()));
}

// Gives no item without an export queue or when render_progress_label finds no running job, so the
// chip is there only during an export.
std::optional<OverflowItem> render_progress(const Editor& editor, const ui::Palette& palette) {
    if (!editor.export_queue) return std::nullopt;
    std::optional<std::string> label = render_progress_label(editor.export_queue->jobs());
    if (!label) return std::nullopt;
    // Shared by the chip and its menu entry, so both open the queue the same way.
    const ui::Handler open_queue = controller::dispatch_editor_action(kinema::RenderQueue{});
    gui::Div chip =
        gui::div()
            .id("render-progress")
            .flex()
            .items_center()
            .justify_center()
            .h(24)
            .px(10)
            .rounded(6)
            .text_size(12)
            .text_color(palette.text_secondary)
            .cursor_pointer()
            .hover(gui::refine().bg(palette.hover))
            .on_click([open_queue](const gui::ClickEvent&, gui::Window& w, gui::App& app) { (*open_queue)(w, app); })
            .child(*label);
    // The label is moved from here, so the chip must have been built from it first.
    return OverflowItem{std::move(chip), MenuItem::action("render-progress-menu", std::move(*label), open_queue)};
}

// Offers the two modes as a segmented control whose index 0 is the simple mode and 1 the advanced
// one. The order of the segments, the selected index and the test in on_change must agree, or a
// click would set the wrong mode.
OverflowItem mode_switch(const controller::WeakEditor& weak, gui::App& app) {
    const bool advanced = ui::is_advanced_mode(app);
    std::string simple(shell::start_text(shell::StartText::Simple));
    std::string full(shell::start_text(shell::StartText::Advanced));
    // Captures the weak handle by value, since the callback it makes is run after this function
    // has returned.
    const auto set_mode = [weak](bool on) {
        return controller::run_on_editor(weak, [on](Editor&, EditorHost& host) { host.set_advanced_preference(on); });
    };
    using ui::components::segmented::Segment;
    gui::Div control =
        gui::div()
            .id("mode")
            .flex_shrink_0()
            .tooltip(ui::components::tooltip::tip_builder(
                Tip(simple + " / " + full)
                    .with_description(std::string(shell::start_text(shell::StartText::ModesNote)))))
            .child(
                ui::components::segmented::SegmentedControl("mode-switch")
                    .compact(true)
                    .segment(Segment{}.label(simple))
                    .segment(Segment{}.label(full))
                    .selected(advanced ? 1 : 0)
                    .on_change(controller::run_on_editor_with<std::size_t>(
                        weak, [](Editor&, EditorHost& host, std::size_t i) { host.set_advanced_preference(i == 1); })));
    // The menu entry names the mode it switches to, not the one in force: in advanced mode it
    // shows the simple label and sets the preference to false.
    return OverflowItem{
        std::move(control),
        MenuItem::action("mode-switch-menu", advanced ? simple : full, set_mode(!advanced)).icon("sliders-horizontal")};
}

OverflowItem help(const Editor& editor, const controller::WeakEditor& weak) {
    // The button and the menu entry share this handler, so either one toggles the learn panel.
    const ui::Handler flip = controller::toggle_learn_panel(weak);
    return OverflowItem{
        IconButton("help", "icons/circle-question-mark.svg")
            .tip(Tip(row(UiRow::Help)).with_description(row(UiRow::HelpAbout)).with_keystroke("secondary-/"))
            .selected(editor.show_learn_panel)
            .on_click(click_of(flip)),
        MenuItem::action("help-menu", row(UiRow::Help), flip).icon("circle-question-mark")};
}

// Never moves into the more menu: its entry is a separator.
OverflowItem export_button() {
    // The button, like its menu counterpart elsewhere in the bar's items, acts by dispatching an
    // action and holds no editor handle.
    return OverflowItem{ui::components::button::Button("export", row(UiRow::MenuExport))
                            .icon("download")
                            .size(ui::components::button::ButtonSize::Small)
                            .variant(ui::components::button::ButtonVariant::Primary)
                            .tooltip(Tip(row(UiRow::MenuExport))
                                         .with_description(row(UiRow::ExportAbout))
                                         .with_keystroke("secondary-shift-e")
                                         .with_other_name("Render Queue"))
                            .on_click(controller::dispatch_editor_action(kinema::Export{})),
                        MenuItem::separator()};
}

}  // namespace

bool compact_menus(float window_width, bool with_document) {
    // An open document's controls take up room in the bar, so a separate limit applies. A window
    // exactly at the limit keeps the full menus.
    return window_width < (with_document ? kFullMenusWidthWithDocument : kFullMenusWidth);
}

ui::chrome::TitleBar editor_title_bar(const Editor& editor, const controller::WeakEditor& weak,
                                      const gui::Window& window, gui::App& app) {
    const ui::Palette& palette = ui::current_palette(app);
    // Null when no document is open; the leading controls and the export button both depend on it.
    const document::DocumentSession* session = document::current_session(editor.documents);
    ui::chrome::TitleBar bar;
    bar.menu_strip(ui::chrome::MenuStrip(compact_menus(window.viewport_size().width, session != nullptr)));
    if (session) add_leading(bar, *session, palette);
    // The two optional items are added ahead of the mode switch and help, which are present with
    // or without a document.
    if (std::optional<OverflowItem> chip = ai_connect_chip(palette, app)) bar.trailing(std::move(*chip));
    if (std::optional<OverflowItem> progress = render_progress(editor, palette)) bar.trailing(std::move(*progress));
    bar.trailing(mode_switch(weak, app));
    bar.trailing(help(editor, weak));
    if (session) bar.trailing(export_button());
    return bar;
}

}  // namespace editor::views
