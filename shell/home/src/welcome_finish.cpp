/*
 * Records a finished welcome in the shell preferences and builds the steps of the start screen's
 * tour. The preference rule is a plain function from old values to new ones, which apply_welcome
 * runs inside change_shell_prefs. The tour does not depend on it and is built from a constant
 * table on each call.
 */
#include "shell/home/welcome_finish.hpp"

#include <array>
#include <string>
#include <string_view>

#include "shell/settings/apply_preferences.hpp"
#include "shell/start_text.hpp"

namespace shell::home {

namespace {

struct StartTourStep {
    std::string_view target;  // the element id of the grid or field it points at
    StartText title;
    StartText body;
};

constexpr std::array<StartTourStep, 4> kStartTour{{
    {"start-tasks", StartText::StartWithTask, StartText::TasksNote},
    {"start-new", StartText::FromScratch, StartText::FromScratchNote},
    {"start-recent", StartText::YourRecentFiles, StartText::DropFileNote},
    {"start-search", StartText::FindAnything, StartText::FindAnythingNote},
}};

}  // namespace

ShellPrefs welcomed_prefs(ShellPrefs prefs, bool started, bool advanced) {
    prefs.welcomed = true;
    // An `advanced` passed without `started` is ignored: a stored true stays true after (false,
    // false), though `welcomed` is still set.
    if (started) prefs.advanced = advanced;
    return prefs;
}

void apply_welcome(gui::App& app, bool started, bool advanced) {
    change_shell_prefs(app, [&](ShellPrefs& prefs) { prefs = welcomed_prefs(prefs, started, advanced); });
}

std::vector<ui::components::tour::TourStep> start_tour_steps() {
    std::vector<ui::components::tour::TourStep> steps;
    steps.reserve(kStartTour.size());
    for (const StartTourStep& step : kStartTour)
        steps.push_back(
            {std::string(step.target), std::string(start_text(step.title)), std::string(start_text(step.body))});
    return steps;
}

}  // namespace shell::home
