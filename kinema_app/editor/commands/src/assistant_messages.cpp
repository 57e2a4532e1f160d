/*
 * Words the errors for arguments the assistant got wrong, each pointing to where valid values are
 * listed, and adds two small helpers: one shortens text, the other samples a property in layer
 * time.
 */
#include "editor/commands/assistant_messages.hpp"

#include <string_view>

#include "animation/animated_ops.hpp"
#include "platform/utf8.hpp"

namespace editor::commands {

namespace {

ToolError invalid_arguments(std::string_view message) {
    return ToolError{ToolErrorCode::InvalidArguments, std::string(message)};
}

}  // namespace

ToolError no_comp_message() { return invalid_arguments("No composition has that id; call list_comps."); }

ToolError no_layer_message() { return invalid_arguments("No layer has that id; call list_layers."); }

ToolError unknown_preset_message() {
    return invalid_arguments("Unknown preset; see the list in the tool's description.");
}

ToolError unknown_format_message() {
    return invalid_arguments("Unknown format; see the list in the tool's description.");
}

std::string cut_to_200_chars(std::string text) {
    // The prefix is a view into this same text, so its byte size is all that is needed to cut the
    // string in place.
    text.resize(platform::utf8_prefix(text, 200).size());
    return text;
}

std::vector<double> sample_param_local(const animation::Param& param, double t, double offset) {
    // The offset is taken off the time before sampling: t = 5 with an offset of 2 samples the
    // property at 3.
    return animation::param_sample(param, t - offset);
}

}  // namespace editor::commands
