#pragma once
// The start screen's own actions, bound in its key context so that they win over the
// bindings of a window that holds it.

#include <string_view>

#include "gui/input/action.hpp"

namespace shell::home {

// The key context of the start screen's root.
inline constexpr std::string_view kStartKeyContext = "StartScreen";

// Shows Home and puts the caret into the search field.
struct FocusStartSearch : gui::ActionOf<FocusStartSearch> {
    static constexpr std::string_view kName = "shell::home::FocusStartSearch";
};
// Asks for files to open.
struct OpenStartFiles : gui::ActionOf<OpenStartFiles> {
    static constexpr std::string_view kName = "shell::home::OpenStartFiles";
};

}  // namespace shell::home
