/*
 * Sets up the panel's search field and its redraw on typing, hands drawing to `render_list`, and
 * stores the width that a host page passes in.
 */
#include "shell/learn/view/learn_panel.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/learn/view/render_list.hpp"

namespace shell::learn {

namespace {

constexpr float kFallbackWidth = 240;

}  // namespace

// `search_input` is declared before `search_watch_` and so is built first, which the subscription
// needs. Keeping the subscription as a member ties it to the panel's lifetime.
LearnPanel::LearnPanel(gui::Window& window, gui::Context<LearnPanel>& cx, gui::ScrollHandle scroll_handle)
    : search_input(cx.app().new_entity<gui_kit::InputState>(
          [&](gui::Context<gui_kit::InputState>& c) { return gui_kit::InputState(window, c); })),
      scroll(std::move(scroll_handle)),
      search_watch_(cx.observe(search_input, [](LearnPanel&, gui::Context<LearnPanel>& c) { c.notify(); })) {}

gui::AnyElement LearnPanel::render(gui::Window& window, gui::Context<LearnPanel>& cx) {
    return render_list(*this, window, cx);
}

void set_learn_panel_width(const gui::Entity<LearnPanel>& panel, float width, gui::App& app) {
    // The finite check comes first: NaN and infinity give 240, while -5 gives 0.
    const float kept = std::isfinite(width) ? std::max(width, 0.0f) : kFallbackWidth;
    app.update(panel, [kept](LearnPanel& p, gui::Context<LearnPanel>&) { p.embedded_width = kept; });
}

}  // namespace shell::learn
