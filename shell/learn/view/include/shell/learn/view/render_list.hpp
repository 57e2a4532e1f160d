#pragma once
// The panel's frame: the article of the current guide, or the list of guides (by section,
// or the search hits, or an empty state when nothing matches).

#include <cstddef>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/div.hpp"
#include "shell/guide.hpp"
#include "shell/learn/view/learn_panel.hpp"

namespace shell::learn {

gui::AnyElement render_list(LearnPanel& panel, gui::Window& window, gui::Context<LearnPanel>& cx);

// The article of `guides[index]` (`index` below the size).
gui::AnyElement render_article(LearnPanel& panel, const std::vector<Guide>& guides, std::size_t index,
                               gui::Window& window, gui::Context<LearnPanel>& cx);

}  // namespace shell::learn
