/*
 * Builds a fresh list of six key bindings at each call, pairing a key text with an instance of its
 * action, in the order the tests compare by index.
 */
#include "shell/actions/shell_bindings.hpp"

#include "shell/actions/shell_actions.hpp"

namespace shell {

namespace {

// The texts are fixed and parse.
gui::KeyBinding bind(std::string_view keys, const gui::Action& action) { return *gui::KeyBinding::make(keys, action); }

}  // namespace

std::vector<gui::KeyBinding> shell_key_bindings() {
    return {bind("cmd-,", OpenSettings{}), bind("cmd-w", CloseDocument{}), bind("cmd-q", Quit{}),
            bind("cmd-m", Minimize{}),     bind("cmd-h", Hide{}),          bind("alt-cmd-h", HideOthers{})};
}

}  // namespace shell
