/*
 * Shows the outcome of an update check as a prompt with a single button on the main window.
 * Choosing the text is kept apart from showing it, so the choice needs no window.
 */
#include "shell/update/update_prompt.hpp"

#include "gui/app/app.hpp"
#include "gui/window/window.hpp"
#include "shell/app_info.hpp"
#include "shell/main_window.hpp"
#include "shell/core_text.hpp"
#include "shell/update/update_texts.hpp"

namespace shell::update {

// If both flags are set, up to date wins; if neither is, there is no text and no prompt.
std::optional<PromptText> check_outcome_prompt(bool up_to_date, bool failed) {
    if (up_to_date)
        return PromptText{fill_app_placeholders(core_text(CoreText::UpToDate)), fill_app_placeholders(core_text(CoreText::UpToDateDetail))};
    if (failed)
        return PromptText{fill_app_placeholders(core_text(CoreText::CheckFailed)),
                          fill_app_placeholders(core_text(CoreText::CheckFailedDetail))};
    return std::nullopt;
}

void show_update_prompt(gui::Window& window, const std::string& title, const std::optional<std::string>& detail) {
    auto answer = window.prompt(gui::PromptLevel::Info, title, detail.value_or(""), {std::string(texts::kOk)});
    // Nothing here waits for the button, so the answer is detached instead of kept.
    if (answer) answer->detach();
}

void show_check_outcome(gui::App& app, bool up_to_date, bool failed) {
    gui::Window* window = find_main_window(app);
    // Without a main window the outcome is dropped silently.
    if (window == nullptr) return;
    if (const auto text = check_outcome_prompt(up_to_date, failed))
        show_update_prompt(*window, text->title, text->detail);
}

}  // namespace shell::update
