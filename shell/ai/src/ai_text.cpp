#include "shell/ai/ai_text.hpp"

#include <vector>

#include "shell/app_info.hpp"

namespace shell::ai {

std::string ai_text(AiConnectText text, std::initializer_list<platform::Placeholder> more) {
    std::vector<platform::Placeholder> pairs(more);
    pairs.push_back({"app", app().display_name});
    return platform::fill_placeholders(ai_connect_text(text), pairs);
}

}  // namespace shell::ai
