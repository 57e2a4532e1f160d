/*
 * Moves the panel between list and article by changing `current_guide` and asking for a redraw.
 * The listeners hold the panel weakly and reach it through `with_panel`. The keyboard paths also
 * leave an element id in `focus_on_draw` for the next frame, so the focus follows the reader in
 * and out of an article.
 */
#include "shell/learn/view/open_guide.hpp"

#include <optional>
#include <utility>

#include "platform/log.hpp"
#include "shell/home/log_target.hpp"
#include "shell/learn/view/guide_parts.hpp"
#include "ui/activation.hpp"

namespace shell::learn {

namespace {

// `f(panel, cx)` inside an update of the panel while it is there.
template <class F>
void with_panel(const gui::WeakEntity<LearnPanel>& weak, gui::App& app, F f) {
    // The upgraded handle stays in a local for the whole update.
    const std::optional<gui::Entity<LearnPanel>> panel = weak.upgrade();
    if (!panel) return;
    app.update(*panel, [&](LearnPanel& p, gui::Context<LearnPanel>& cx) { f(p, cx); });
}

void close_article(LearnPanel& panel, gui::Context<LearnPanel>& cx) {
    // Reads the guide's id before the reset below clears it. With no article open, the focus
    // request stays as it was.
    if (panel.current_guide) panel.focus_on_draw = guide_element_id(*panel.current_guide);
    panel.current_guide.reset();
    cx.notify();
}

}  // namespace

void open_guide(LearnPanel& panel, const std::string& id, gui::Context<LearnPanel>& cx) {
    LearnedGuides& learned = load_learned_guides(panel.learned);
    // `insert` reports whether the id was new, so opening a guide again does not write the file.
    if (learned.insert(id).second) {
        if (const platform::FileResult<void> saved = save_learned_guides(learned); !saved) {
            platform::log::write(platform::log::Level::Warn, kLogTarget, "learned guides: " + saved.error().display());
        }
    }
    panel.current_guide = id;
    // The article would otherwise start at the offset the list was scrolled to. When embedded,
    // this scrolls the host page, whose handle it is.
    panel.scroll->offset = {};
    cx.notify();
}

void on_guide_key(const std::string& id, const gui::KeyDownEvent& event, LearnPanel& panel,
                  gui::Context<LearnPanel>& cx) {
    if (!ui::activates(event)) return;
    // Only an activating key gets here; stopping others would take them from the handlers further
    // out.
    cx.app().stop_propagation();
    open_guide(panel, id, cx);
    // Must equal the id of the back control in the article's header. A click goes straight to
    // `open_guide` and requests no focus.
    panel.focus_on_draw = "learn-back";
}

gui::Listener<gui::KeyDownEvent> guide_listener(std::string id, gui::WeakEntity<LearnPanel> panel) {
    return [id = std::move(id), panel = std::move(panel)](const gui::KeyDownEvent& e, gui::Window&, gui::App& app) {
        with_panel(panel, app, [&](LearnPanel& p, gui::Context<LearnPanel>& cx) { on_guide_key(id, e, p, cx); });
    };
}

gui::Listener<gui::ClickEvent> open_guide_on_click(std::string id, gui::WeakEntity<LearnPanel> panel) {
    return [id = std::move(id), panel = std::move(panel)](const gui::ClickEvent&, gui::Window&, gui::App& app) {
        with_panel(panel, app, [&](LearnPanel& p, gui::Context<LearnPanel>& cx) { open_guide(p, id, cx); });
    };
}

gui::Listener<gui::KeyDownEvent> close_article_on_key(gui::WeakEntity<LearnPanel> panel) {
    return [panel = std::move(panel)](const gui::KeyDownEvent& e, gui::Window&, gui::App& app) {
        // Checks the panel before stopping the key, so that a key pressed after the panel is gone
        // still reaches other handlers.
        if (!ui::activates(e) || !panel.upgrade()) return;
        app.stop_propagation();
        with_panel(panel, app, close_article);
    };
}

gui::Listener<gui::ClickEvent> close_article_on_click(gui::WeakEntity<LearnPanel> panel) {
    return [panel = std::move(panel)](const gui::ClickEvent&, gui::Window&, gui::App& app) {
        with_panel(panel, app, close_article);
    };
}

}  // namespace shell::learn
