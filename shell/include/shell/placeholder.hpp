#pragma once
// Filling the "{name}" placeholders of a user-facing text.

#include <string>
#include <string_view>

namespace shell {

// `text` with every "{name}" replaced by `value`, scanning left to right; what `value`
// brings in is not scanned again. A text without the placeholder comes back unchanged.
std::string fill_placeholder(std::string_view text, std::string_view name, std::string_view value);

}  // namespace shell
