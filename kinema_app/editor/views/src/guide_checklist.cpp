/*
 * Builds the floating checklist of the running guided tour, ticking each step whose key is in the
 * tour's done set; closing the list ends the tour.
 */
#include "editor/views/guide_checklist.hpp"

#include <string>

#include "gui/element/div.hpp"
#include "shell/settings/state_queries.hpp"
#include "ui/components/checklist.hpp"
#include "ui/handler.hpp"

namespace editor::views {

gui::AnyElement guide_checklist(gui::App& app) {
    const shell::tour::TourState* state = app.try_global<shell::tour::TourState>();
    // Without a tour state, or with no tour running in it, the result is an empty element.
    if (state == nullptr || !state->tour) return gui::AnyElement();
    const shell::tour::GuidedTour& tour = *state->tour;
    ui::components::checklist::Checklist list(gui::ElementId("guide"), tour.title);
    for (const auto& [key, text] : tour.steps) list.item(text, tour.done.contains(key));
    list.on_close(ui::handler([](gui::Window&, gui::App& a) { shell::tour::end_tour(a); }));
    return gui::div().absolute().top(12).left(12).child(std::move(list));
}

}  // namespace editor::views
