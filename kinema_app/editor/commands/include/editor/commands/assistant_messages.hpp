#pragma once
// The fixed answers the assistant gets for a call that names something that does not
// exist, each telling it what to call next, and the small limits its tools apply.

#include <string>
#include <vector>

#include "animation/animated.hpp"
#include "editor/commands/assistant_call.hpp"

namespace editor::commands {

ToolError no_comp_message();
ToolError no_layer_message();
ToolError unknown_preset_message();
ToolError unknown_format_message();

// The first 200 characters (scalar values, never part of one) of `text`; a shorter text whole.
std::string cut_to_200_chars(std::string text);

// The parameter's value at `t - offset`, flat: a layer's value at its own time.
std::vector<double> sample_param_local(const animation::Param& param, double t, double offset);

}  // namespace editor::commands
