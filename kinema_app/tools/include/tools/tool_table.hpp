#pragma once
// The eight tools that outside assistants may call, in the order they are listed to them. The
// table is fixed for the life of the program and its texts are never translated; a call names
// its tool by the exact, case-sensitive name.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/json.hpp"

namespace tools {

// Non-zero kinds change something and are run only once the user allows them.
enum class ToolKind : std::uint8_t {
    ReadOnly = 0,
    Edit = 1,  // changes the project as one undo step
    Render = 3,  // renders the composition to a file the user places
};

struct ToolSpec {
    std::string_view name;
    std::string_view title;
    std::string_view description;
    platform::json::Value (*input_schema)();  // the schema of the tool's argument record
    ToolKind kind = ToolKind::ReadOnly;
};

// The one table; every call answers the same array.
std::span<const ToolSpec> tool_table();

}  // namespace tools
