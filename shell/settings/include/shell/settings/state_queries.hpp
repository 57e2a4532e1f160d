#pragma once
// The guided tour of a task, application-wide state that editor commands and views ask about
// and end. The queries read a global of the UI framework and never create it. UI thread only.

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
