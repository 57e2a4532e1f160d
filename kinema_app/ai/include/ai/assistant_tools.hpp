#pragma once
// The eight tools assistants may call, in the order they are listed.

#include <array>

#include "bridge/tool_spec.hpp"

namespace ai {

extern const std::array<bridge::ToolSpec, 8> ASSISTANT_TOOLS;

}  // namespace ai
