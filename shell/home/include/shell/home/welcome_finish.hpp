#pragma once
// What the start screen keeps once the welcome sheet ends, and the short tour of the start
// screen that a beginner's Start runs.

#include <vector>

#include "gui/app/app.hpp"
#include "shell/preference_store.hpp"
#include "ui/components/tour.hpp"

namespace shell::home {

// `prefs` once the sheet ended: welcomed, and after Start in the mode chosen; Skip keeps the
// mode.
ShellPrefs welcomed_prefs(ShellPrefs prefs, bool started, bool advanced);

// Applies `welcomed_prefs` to the installed store (the shell's defaults when none is), which
// saves it, so the sheet does not come back.
void apply_welcome(gui::App& app, bool started, bool advanced);

// Start with the beginner's choice runs the tour; Skip, or Start in advanced mode, does not.
inline bool welcome_runs_tour(bool started, bool advanced) { return started && !advanced; }

// The tour's four steps over the search field and the Home grids, in the UI language in
// force.
std::vector<ui::components::tour::TourStep> start_tour_steps();

}  // namespace shell::home
