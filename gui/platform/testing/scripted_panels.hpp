#pragma once
// The headless platform with file panels that the test answers: the Qt dialogs cannot be
// answered without a display, so each panel asked for waits in the script until the test
// answers it. Everything else is the offscreen platform's.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/platform/platform.hpp"

namespace gui::testing {

struct PanelScript {
    struct OpenPanel {
        PathPromptOptions options;
        std::function<void(std::optional<std::vector<std::string>>)> done;
    };
    struct SavePanel {
        std::string directory;
        std::string suggested_name;
        std::function<void(std::optional<std::string>)> done;
    };
    std::deque<OpenPanel> open;  // shown and unanswered, oldest first
    std::deque<SavePanel> save;

    // Answers the oldest open or save panel (none: cancelled); false when none is shown.
    bool answer_open(std::optional<std::vector<std::string>> paths);
    bool answer_save(std::optional<std::string> path);
};

// The offscreen platform whose panels go to `script`.
std::unique_ptr<Platform> scripted_platform(std::shared_ptr<PanelScript> script);

}  // namespace gui::testing
