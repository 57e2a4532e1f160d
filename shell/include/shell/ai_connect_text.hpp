#pragma once
// Texts of the AI Connect table, named by what they are for. The menu bar's texts alone so
// far, in English.

#include <cstdint>
#include <string_view>

namespace shell {

enum class AiConnectText : std::uint8_t {
    Title,  // "AI Connect"
    TurnOn,
    TurnOff,
    Settings,
};

std::string_view ai_connect_text(AiConnectText text);

}  // namespace shell
