#pragma once
// AI Connect's texts in the UI language in force, "{app}" filled with the program's name.

#include <initializer_list>
#include <string>

#include "platform/placeholders.hpp"
#include "shell/ai_connect_text.hpp"

namespace shell::ai {

// `more` fills the text's other placeholders.
std::string ai_text(AiConnectText text, std::initializer_list<platform::Placeholder> more = {});

}  // namespace shell::ai
