#pragma once
// One learn guide as the application hands it to the shell: made afresh at each request,
// its texts in the UI language in force. Paragraph, step and aside texts may hold inline
// markup: "[name]" for a control, "{key:chord}" for a keystroke and "{app}" for the
// application's name; titles, summaries and keywords hold none.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "gui/app/app.hpp"

namespace gui {
class Window;
}

namespace shell::learn {

struct Paragraph {
    std::string text;
};

// Shown as a numbered list.
struct Steps {
    std::vector<std::string> texts;
};

// A tip shown set apart.
struct Aside {
    std::string text;
};

using GuideBlock = std::variant<Paragraph, Steps, Aside>;

// The guide's demonstration in the window it was asked from; shared by every copy of the
// guide and callable any number of times.
using ShowMeAction = std::shared_ptr<const std::function<void(gui::Window&, gui::App&)>>;

struct Guide {
    std::string id;  // stable, not translated
    std::optional<std::string> section;  // the heading it is listed under; none: listed first
    std::string title;
    std::string summary;  // one line under the title
    std::string keywords;  // further English words the search matches; never shown
    // An encoded picture (JPEG, 640 x 400) built into the program, so it outlives the record.
    std::optional<std::span<const std::uint8_t>> picture;
    std::vector<GuideBlock> blocks;  // the article, in order
    ShowMeAction show_me;  // null: the guide has none
};

}  // namespace shell::learn
