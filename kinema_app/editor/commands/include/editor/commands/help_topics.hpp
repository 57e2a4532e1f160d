#pragma once
// Taking the user to the place in the editor that a help topic explains: the playhead, a
// layer, the tool, the panels and a hint on the control the topic is about. No document
// changes.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "model/help_step_texts.hpp"

namespace editor::commands {

// A tool, panel or tab byte that leaves the current one as it is.
inline constexpr std::uint8_t kKeepChoice = 255;

// Where a help topic takes the user.
struct HelpPlace {
    double time = 0;  // seconds, where the playhead goes
    std::optional<std::string> layer_name;  // selects the first layer with exactly this name
    std::uint8_t tool = kKeepChoice;
    std::uint8_t left_tab = kKeepChoice;  // 0 project, 1 animations, 2 effects
    std::uint8_t inspector_tab = kKeepChoice;  // 0 layer, 1 text, 2 effects
    bool open_export = false;
    std::optional<std::string> hint_target;  // element id of the control the hint points at
    model::HelpStepTexts hint_texts = nullptr;  // the hint's texts in the current UI language
};

// How long the hint waits, so that the panels it points into are drawn first.
inline constexpr std::chrono::milliseconds kHintDelay{350};

// Moves the playhead to the place's time, selects its layer in the composition in view,
// switches tool and panels, opens the export sheet when asked and shows the hint. Bytes
// that name no tool, panel or tab keep the current one too.
void show_help_topic(Editor& editor, EditorHost& host, const HelpPlace& place);

}  // namespace editor::commands
