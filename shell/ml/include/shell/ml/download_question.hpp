#pragma once
// The question asked before a model is downloaded.

#include <string>
#include <string_view>

namespace shell::ml {

// "Download the German → English translation model?" for a translation id, the people or
// subject finder's question for those ids, and the picture model runtime's for any other.
std::string download_question(std::string_view id);

}  // namespace shell::ml
