#pragma once
// The installed families that stand in for a family name, as the machine's font
// configuration gives them: for names Linux lacks ("Menlo", "SF Mono", "Helvetica Neue")
// the families of their generic kind first; for generic names ("sans-serif", "monospace")
// the configured families. In preference order; may be empty.

#include <string>
#include <string_view>
#include <vector>

namespace text_engine {

std::vector<std::string> family_substitutes(std::string_view family);

}  // namespace text_engine
