/*
 * Maps each AI Connect label to fixed English text; a value outside the listed cases gives an
 * empty view.
 */
#include "shell/ai_connect_text.hpp"

namespace shell {

std::string_view ai_connect_text(AiConnectText text) {
    switch (text) {
        case AiConnectText::Title: return "AI Connect";
        case AiConnectText::TurnOn: return "Turn On for This Session";
        case AiConnectText::TurnOff: return "Turn Off AI Connect";
        case AiConnectText::Settings: return "AI Connect Settings…";
    }
    return {};
}

}  // namespace shell
