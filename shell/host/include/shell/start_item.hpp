#pragma once
// One card of the start screen's lists: a guided task, a composition size or a template.

#include <functional>
#include <memory>
#include <string>

#include "gui/app/app.hpp"

namespace gui {
class Window;
}

namespace shell {

// What choosing a card does; shared by every copy of the card and callable any number of times.
using StartAction = std::shared_ptr<const std::function<void(gui::Window&, gui::App&)>>;

struct StartItem {
    std::string id;  // stable, not translated; part of the card's element id
    std::string title;
    std::string description;  // the line under the title
    std::string keywords;  // further words the search matches; never shown
    StartAction action;
    std::string icon;  // an icon asset name
};

}  // namespace shell
