#pragma once
// Application-wide state that editor commands and views ask about: the guided tour of a
// task, and whether the application wants any on-device models. Each reads a global of the
// UI framework and never creates it. UI thread only.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gui/app/app.hpp"

namespace shell::tour {

// The guided tour of a task: its checklist and the steps done so far.
struct GuidedTour {
    std::string id;
    std::string title;
    std::vector<std::pair<std::string, std::string>> steps;  // key, text
    std::set<std::string, std::less<>> done;  // keys of the steps done
};

// The global: none while no tour runs.
struct TourState {
    std::optional<GuidedTour> tour;
};

// Replaces any running tour by `tour` and refreshes every window.
void start_tour(gui::App& app, GuidedTour tour);

// The running tour's id, or none.
std::optional<std::string> current_tour(gui::App& app);

// Marks the step `step` of the running tour `tour` done and refreshes every window; nothing
// when another tour or none runs, or the step is done already.
void mark_tour_step(gui::App& app, std::string_view tour, std::string_view step);

// Ends the running tour and refreshes every window; nothing at all when none runs.
void end_tour(gui::App& app);

}  // namespace shell::tour

namespace shell::ml {

// Whether the application said which on-device models it wants (at least one).
bool has_wanted_models(gui::App& app);

}  // namespace shell::ml
