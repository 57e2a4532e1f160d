/*
 * Joins the names in the order given, with a comma and space between; no names give "".
 */
#include "editor/commands/joined_names.hpp"

namespace editor::commands {

std::string joined_names(std::span<const std::string> names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

}  // namespace editor::commands
