/*
 * Keeps the guided tour in the TourState global, where an empty state means that none is running,
 * and redraws the windows after each change.
 */
#include "shell/settings/state_queries.hpp"

namespace shell::tour {

namespace {

GuidedTour* running(gui::App& app) {
    TourState* state = app.try_global<TourState>();
    return state != nullptr && state->tour ? &*state->tour : nullptr;
}

}  // namespace

void start_tour(gui::App& app, GuidedTour tour) {
    app.set_global(TourState{std::move(tour)});
    app.refresh_windows();
}

std::optional<std::string> current_tour(gui::App& app) {
    const GuidedTour* tour = running(app);
    return tour != nullptr ? std::optional<std::string>(tour->id) : std::nullopt;
}

void mark_tour_step(gui::App& app, std::string_view tour, std::string_view step) {
    GuidedTour* shown = running(app);
    // The insertion is tested last, so a step of another tour is never added. Marking a step twice
    // inserts nothing and therefore neither notifies nor redraws.
    if (shown == nullptr || shown->id != tour || !shown->done.emplace(step).second) return;
    app.notify_global<TourState>();
    app.refresh_windows();
}

void end_tour(gui::App& app) {
    if (running(app) == nullptr) return;
    app.set_global(TourState{});
    app.refresh_windows();
}

}  // namespace shell::tour
