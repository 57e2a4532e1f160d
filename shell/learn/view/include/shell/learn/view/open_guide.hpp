#pragma once
// Opening a guide, which marks it read for good, and closing the article again: the
// operations and the listeners of the guide elements and of the article's back control.

#include <string>

#include "gui/app/app.hpp"
#include "gui/input/events.hpp"
#include "shell/learn/view/learn_panel.hpp"

namespace shell::learn {

// Marks `id` read (writing "learned.json" only when it was not read before; a failed write
// is logged and the guide stays read in memory), shows its article scrolled to the top and
// redraws the panel.
void open_guide(LearnPanel& panel, const std::string& id, gui::Context<LearnPanel>& cx);

// Enter or Space with no modifier opens `id` and stops the key; any other key goes on.
void on_guide_key(const std::string& id, const gui::KeyDownEvent& event, LearnPanel& panel,
                  gui::Context<LearnPanel>& cx);

// The key-down listener of a guide element: `on_guide_key` inside an update of the panel,
// nothing once the panel is gone.
gui::Listener<gui::KeyDownEvent> guide_listener(std::string id, gui::WeakEntity<LearnPanel> panel);
// The click listener of a guide element: opens `id` while the panel is there.
gui::Listener<gui::ClickEvent> open_guide_on_click(std::string id, gui::WeakEntity<LearnPanel> panel);

// The back control's listeners: both show the list again; the key one acts on Enter or
// Space with no modifier and stops it, the click goes on to what lies below.
gui::Listener<gui::KeyDownEvent> close_article_on_key(gui::WeakEntity<LearnPanel> panel);
gui::Listener<gui::ClickEvent> close_article_on_click(gui::WeakEntity<LearnPanel> panel);

}  // namespace shell::learn
