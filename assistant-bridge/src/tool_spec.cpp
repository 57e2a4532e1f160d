#include "bridge/tool_spec.hpp"

namespace bridge {

const ToolSpec* find_tool(std::span<const ToolSpec> tools, std::string_view name) {
    for (const ToolSpec& spec : tools) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

}  // namespace bridge
