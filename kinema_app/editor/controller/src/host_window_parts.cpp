// What goes to the window's sheets and tour overlay: the sheets through the parts the window
// set, the tips through the editor's tour.
#include <utility>

#include "editor/actions.hpp"
#include "editor/controller/app_editor_host.hpp"
#include "editor/controller/editor_window_route.hpp"
#include "editor/controller/tip_later.hpp"
#include "gui/window/window.hpp"

namespace editor::controller {

void AppEditorHost::open_render_sheet() {
    if (parts_.open_render_sheet) parts_.open_render_sheet();
}

void AppEditorHost::open_wiggler(double frequency, double amount) {
    if (parts_.open_wiggler) parts_.open_wiggler(frequency, amount);
}

void AppEditorHost::open_comp_sheet(CompSheetMode mode) {
    if (parts_.open_comp_sheet) parts_.open_comp_sheet(mode);
}

bool AppEditorHost::tour_running() const { return parts_.tour_running && parts_.tour_running(); }

void AppEditorHost::end_tour() {
    if (parts_.end_tour) parts_.end_tour();
}

void AppEditorHost::show_tour_hint(std::string target, std::string title, std::string tip,
                                   std::chrono::milliseconds delay) {
    const Editor* e = editor();
    if (!e || !e->views.window || !e->views.tour) return;
    show_tip_later(app_, *e->views.window, e->views.tour->downgrade(),
                   {std::move(target), std::move(title), std::move(tip)}, delay);
}

void AppEditorHost::advance_running_tour(std::string_view tour, std::string_view step) {
    if (parts_.advance_running_tour) parts_.advance_running_tour(tour, step);
}

void AppEditorHost::start_checklist_tour(ChecklistTour tour) {
    if (parts_.start_checklist_tour) parts_.start_checklist_tour(std::move(tour));
}

void AppEditorHost::show_start_screen_view() {
    if (parts_.show_start_screen) parts_.show_start_screen();
}

void AppEditorHost::drop_reveal_request() {
    if (parts_.drop_reveal_request) parts_.drop_reveal_request();
}

// Dispatched once the current update of the editor ended, so that the export's listener
// can update the editor in turn.
void AppEditorHost::invoke_export() {
    const std::optional<gui::WindowHandle> handle = window_handle();
    if (!handle) return;
    run_in_window(app_, *handle, [](gui::Window& w, gui::App&) { w.dispatch_action(kinema::Export{}); });
}

}  // namespace editor::controller
