#pragma once
// One row of the assistants' tool table: fixed data shared by both ends of the bridge.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/json.hpp"

namespace bridge {

// What a tool does to the document. 2 is not used.
enum class ToolKind : std::uint8_t { Read = 0, Edit = 1, Render = 3 };

struct ToolSpec {
    std::string_view name;
    std::string_view title;
    std::string_view description;
    platform::json::Value (*schema)() = nullptr;  // the argument record's JSON Schema
    ToolKind kind = ToolKind::Read;
};

// The row named exactly `name` (same bytes, case counts), or null.
const ToolSpec* find_tool(std::span<const ToolSpec> tools, std::string_view name);

// The error's message when no row has the name asked for.
inline constexpr std::string_view kNoSuchTool = "There is no tool of that name.";

}  // namespace bridge
