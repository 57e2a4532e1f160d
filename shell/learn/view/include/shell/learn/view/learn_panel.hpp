#pragma once
// The learn panel: the guides the application hands the shell, listed by section and found
// by a search, and one of them opened as an article. Standalone it draws its own search
// field and scrolls itself; embedded in the start screen's Learn page it is told its width
// before each frame and the page scrolls it.

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "gui-kit/text_input.hpp"
#include "gui/app/app.hpp"
#include "gui/app/subscription.hpp"
#include "gui/element/div.hpp"
#include "gui/platform/platform.hpp"
#include "shell/learned_guides.hpp"

namespace shell::learn {

class LearnPanel {
public:
    // `scroll_handle` is the panel's own when it stands alone, the host page's when embedded.
    LearnPanel(gui::Window& window, gui::Context<LearnPanel>& cx,
               gui::ScrollHandle scroll_handle = std::make_shared<gui::ScrollState>());

    gui::AnyElement render(gui::Window& window, gui::Context<LearnPanel>& cx);

    std::optional<std::string> current_guide;  // whose article shows; none: the list
    gui::Entity<gui_kit::InputState> search_input;
    // Decoded once per guide id; null when a guide's picture does not decode.
    std::unordered_map<std::string, std::shared_ptr<const gui::BgraImage>> pictures;
    gui::ScrollHandle scroll;
    std::optional<LearnedGuides> learned;  // loaded on first use
    std::optional<float> embedded_width;  // none: standalone
    // The element the next frame focuses, when it draws it: the back control after a guide
    // opened from the keyboard, the guide's own element after its article closed.
    std::optional<std::string> focus_on_draw;

private:
    gui::Subscription search_watch_;  // redraws the panel when the search text changes
};

// Stores the width an embedded panel has for its next frame, without redrawing it: at
// least 0, and 240 for a width that is not finite.
void set_learn_panel_width(const gui::Entity<LearnPanel>& panel, float width, gui::App& app);

}  // namespace shell::learn
