#pragma once
// The shell's own actions, by name "shell::<Type>". Thirteen carry no data; SetAppearance
// carries the appearance to switch to and cannot be built from JSON.

#include <string_view>

#include "gui/input/action.hpp"
#include "gui/input/action_registry.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "shell/preference_store.hpp"

namespace shell {

struct CheckForUpdates : gui::ActionOf<CheckForUpdates> {
    static constexpr std::string_view kName = "shell::CheckForUpdates";
};
struct ContactSupport : gui::ActionOf<ContactSupport> {
    static constexpr std::string_view kName = "shell::ContactSupport";
};
struct CloseDocument : gui::ActionOf<CloseDocument> {
    static constexpr std::string_view kName = "shell::CloseDocument";
};
struct ToggleAiConnect : gui::ActionOf<ToggleAiConnect> {
    static constexpr std::string_view kName = "shell::ToggleAiConnect";
};
struct AiConnectSettings : gui::ActionOf<AiConnectSettings> {
    static constexpr std::string_view kName = "shell::AiConnectSettings";
};
struct Quit : gui::ActionOf<Quit> {
    static constexpr std::string_view kName = "shell::Quit";
};
struct ShowAll : gui::ActionOf<ShowAll> {
    static constexpr std::string_view kName = "shell::ShowAll";
};
struct Minimize : gui::ActionOf<Minimize> {
    static constexpr std::string_view kName = "shell::Minimize";
};
struct ZoomWindow : gui::ActionOf<ZoomWindow> {
    static constexpr std::string_view kName = "shell::ZoomWindow";
};
struct OpenSettings : gui::ActionOf<OpenSettings> {
    static constexpr std::string_view kName = "shell::OpenSettings";
};
struct About : gui::ActionOf<About> {
    static constexpr std::string_view kName = "shell::About";
};
struct Hide : gui::ActionOf<Hide> {
    static constexpr std::string_view kName = "shell::Hide";
};
struct HideOthers : gui::ActionOf<HideOthers> {
    static constexpr std::string_view kName = "shell::HideOthers";
};

struct SetAppearance : gui::ActionOf<SetAppearance> {
    static constexpr std::string_view kName = "shell::SetAppearance";

    SetAppearance() = default;
    explicit SetAppearance(AppearanceMode m) : mode(m) {}

    // Always refused: the appearance is not read from text.
    static tl::expected<SetAppearance, gui::ActionBuildError> from_json(const platform::json::Value& value);
    bool operator==(const SetAppearance& other) const { return mode == other.mode; }

    AppearanceMode mode = AppearanceMode::System;
};

// Adds the fourteen actions; false when one of their names was registered already.
[[nodiscard]] bool register_shell_actions(gui::ActionRegistry& registry);

}  // namespace shell
