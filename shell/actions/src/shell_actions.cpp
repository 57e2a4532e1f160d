/*
 * Registers the shell's actions by type in the registry given, and refuses every attempt to build
 * SetAppearance from JSON.
 */
#include "shell/actions/shell_actions.hpp"

namespace shell {

// The argument is not looked at, so null, a string or a number gets the same refusal.
tl::expected<SetAppearance, gui::ActionBuildError> SetAppearance::from_json(const platform::json::Value&) {
    return tl::unexpected(gui::ActionBuildError::refused("shell::SetAppearance cannot be built from JSON"));
}

bool register_shell_actions(gui::ActionRegistry& registry) {
    // Every registration runs, so one taken name does not hide the others.
    const bool added[] = {registry.add<CheckForUpdates>(),
                          registry.add<SetAppearance>(),
                          registry.add<ContactSupport>(),
                          registry.add<CloseDocument>(),
                          registry.add<ToggleAiConnect>(),
                          registry.add<AiConnectSettings>(),
                          registry.add<Quit>(),
                          registry.add<ShowAll>(),
                          registry.add<Minimize>(),
                          registry.add<ZoomWindow>(),
                          registry.add<OpenSettings>(),
                          registry.add<About>(),
                          registry.add<Hide>(),
                          registry.add<HideOthers>()};
    // One taken name is enough for false, but nothing is rolled back: actions that could be added
    // stay in the registry.
    for (const bool a : added) {
        if (!a) return false;
    }
    return true;
}

}  // namespace shell
