#pragma once
// The prompts of a manual update check, shown over the main window.

#include <optional>
#include <string>

namespace gui {
class App;
class Window;
}  // namespace gui

namespace shell::update {

struct PromptText {
    std::string title;
    std::optional<std::string> detail;
    bool operator==(const PromptText&) const = default;
};

// What a manual check that ended says: up to date, failed, or nothing (an update was found).
std::optional<PromptText> check_outcome_prompt(bool up_to_date, bool failed);

// An informational prompt with one "OK" button; the answer is ignored.
void show_update_prompt(gui::Window& window, const std::string& title, const std::optional<std::string>& detail);

// The outcome of a manual check over the main window; nothing when there is none.
void show_check_outcome(gui::App& app, bool up_to_date, bool failed);

}  // namespace shell::update
