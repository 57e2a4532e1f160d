#pragma once
// The name under which expressions address a layer property, and under which the problems
// of its expression are reported.

#include <optional>
#include <string_view>

namespace editor::commands {

// The expression name of the property at document path `path` ("/transform/anchor" is
// "anchorPoint"); none for any other path, including a longer one that begins with a named one.
std::optional<std::string_view> expression_property_name(std::string_view path);

}  // namespace editor::commands
