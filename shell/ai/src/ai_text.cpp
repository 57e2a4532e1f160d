#include "shell/ai/ai_text.hpp"

#include <vector>

#include "shell/app_info.hpp"

namespace shell::ai {

std::string ai_text(AiConnectText text, std::initializer_list<platform::Placeholder> more) {
    // "{app}" first, so that no name filled in later (an assistant's own) can stand for it.
    std::vector<platform::Placeholder> pairs{{"app", app().display_name}};
    pairs.insert(pairs.end(), more.begin(), more.end());
    return platform::fill_placeholders(ai_connect_text(text), pairs);
}

}  // namespace shell::ai
