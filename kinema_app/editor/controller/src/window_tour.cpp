/*
 * Creates the pointer tour and fills the window parts that deal with tours. Two kinds are served
 * together: the pointer tour, an entity the editor's views own, and the guided tour, which
 * shell::tour keeps with the app. Asking whether a tour runs looks at both, and ending one ends
 * both.
 */
#include "editor/controller/window_tour.hpp"

#include <optional>
#include <utility>

#include "gui/window/window.hpp"
#include "shell/settings/state_queries.hpp"
#include "ui/components/tour.hpp"

namespace editor::controller {

using ui::components::tour::Tour;

void attach_tour(Editor& editor, gui::Context<Editor>& cx, WindowParts& parts) {
    gui::App* const app = &cx.app();
    const gui::Entity<Tour> tour = app->new_entity<Tour>([](gui::Context<Tour>& c) { return Tour(c); });
    editor.views.tour = tour;
    const gui::WeakEntity<Tour> weak = tour.downgrade();
    // The window's pointer tour, or the guided tour of a task.
    parts.tour_running = [app, weak] {
        const std::optional<gui::Entity<Tour>> strong = weak.upgrade();
        return (strong && app->read(*strong).current().has_value()) || shell::tour::current_tour(*app).has_value();
    };
    // The window handle is copied here, so views.window must be set before this call; without it
    // only the guided tour is ended.
    parts.end_tour = [app, weak, window = editor.views.window] {
        shell::tour::end_tour(*app);
        const std::optional<gui::Entity<Tour>> strong = weak.upgrade();
        gui::Window* shown = window ? app->window(*window) : nullptr;
        if (!strong || !shown) return;
        app->update(*strong, [shown](Tour& t, gui::Context<Tour>& c) {
            // The pointer tour is ended by the event for a skipped tour rather than by clearing it
            // directly.
            ui::components::tour::emit_tour_step(t, ui::components::tour::TourEvent::Skipped, *shown, c);
        });
    };
    parts.start_checklist_tour = [app](ChecklistTour started) {
        shell::tour::start_tour(*app, {std::move(started.id), std::move(started.title), std::move(started.steps), {}});
    };
    parts.advance_running_tour = [app](std::string_view id, std::string_view step) {
        shell::tour::mark_tour_step(*app, id, step);
    };
    // Showing the start screen only ends the tours until another part takes this place.
    parts.show_start_screen = parts.end_tour;
}

}  // namespace editor::controller
