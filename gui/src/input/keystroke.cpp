/*
 * Parses text such as ctrl-shift-p into a key and modifier flags, and shows a keystroke as
 * Ctrl+Shift+P. The key is split off first, since it may itself be a dash, and the rest is read as
 * modifier names joined by dashes. One unknown name rejects the whole text.
 */
#include <string>
#include <vector>

#include "gui/input/events.hpp"

namespace gui {

namespace {

bool set_modifier(Modifiers& m, std::string_view token) {
    // Names match in lower case only. cmd sets control rather than platform, so cmd-s and ctrl-s
    // parse alike.
    if (token == "ctrl" || token == "control" || token == "cmd" || token == "secondary") m.control = true;
    else if (token == "alt" || token == "option") m.alt = true;
    else if (token == "shift") m.shift = true;
    else if (token == "super" || token == "platform") m.platform = true;
    else if (token == "fn") m.function = true;
    else return false;
    return true;
}

}  // namespace

std::optional<Keystroke> Keystroke::parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view mods;
    std::string_view key;
    // A double dash at the end names the dash key: ctrl-- splits into the modifier ctrl and the
    // key "-".
    if (text.size() > 1 && text.ends_with("--")) {
        mods = text.substr(0, text.size() - 2);
        key = "-";
    } else if (text.size() == 1) {
        key = text;
    } else if (const auto dash = text.rfind('-'); dash != std::string_view::npos) {
        mods = text.substr(0, dash);
        key = text.substr(dash + 1);
    } else {
        key = text;
    }
    // Catches a modifier with nothing after it, such as ctrl- with its single dash.
    if (key.empty()) return std::nullopt;
    Keystroke k;
    k.key = std::string(key);
    while (!mods.empty()) {
        const auto dash = mods.find('-');
        // With no dash left, substr takes the whole rest, and the break below ends the loop.
        const std::string_view token = mods.substr(0, dash);
        if (!set_modifier(k.modifiers, token)) return std::nullopt;
        if (dash == std::string_view::npos) break;
        mods.remove_prefix(dash + 1);
    }
    return k;
}

std::string Keystroke::display() const {
    std::string out;
    const auto add = [&](std::string_view part) {
        if (!out.empty()) out += '+';
        out += part;
    };
    if (modifiers.control) add("Ctrl");
    if (modifiers.alt) add("Alt");
    if (modifiers.shift) add("Shift");
    if (modifiers.platform) add("Super");
    if (modifiers.function) add("Fn");
    std::string k = key;
    // Only the first letter is raised, so a shows as A and enter as Enter; keys that do not start
    // with a to z stay as they are.
    if (!k.empty() && k[0] >= 'a' && k[0] <= 'z') k[0] = static_cast<char>(k[0] - 'a' + 'A');
    add(k);
    return out;
}

}  // namespace gui
