// Drawing a text input: the box, the text with its selection, marked text and caret, the
// editing actions, the mouse, and the window's text-input handler for typing and the IME.

#include <algorithm>
#include <cmath>

#include "gui-kit/text_input.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "gui/window/window.hpp"

namespace gui_kit {

using namespace gui;

namespace {

// The IME's and the typing's way into the state.
class StateInput final : public InputHandler {
public:
    StateInput(WeakEntity<InputState> state, App& app) : state_(std::move(state)), app_(app) {}

    TextRange selected_range() override {
        return with([](InputState& s, Context<InputState>&) { return s.selection(); }).value_or(TextRange{});
    }
    std::optional<TextRange> marked_range() override {
        return with([](InputState& s, Context<InputState>&) { return s.marked(); }).value_or(std::nullopt);
    }
    // Both ends are clamped first, as substr throws when its start lies past the end of the text.
    // With "abc", a range of 1 to 9 becomes 1 to 3 and gives "bc"; 5 to 7 becomes 3 to 3 and gives
    // an empty string.
    std::string text_for_range(TextRange r) override {
        return with([&](InputState& s, Context<InputState>&) {
                   const std::string& t = s.text();
                   const std::size_t a = std::min(r.start, t.size()), b = std::clamp(r.end, a, t.size());
                   return t.substr(a, b - a);
               })
            .value_or(std::string());
    }
    void replace_text(std::optional<TextRange> range, const std::string& text) override {
        with([&](InputState& s, Context<InputState>& cx) {
            s.replace(range, text, cx);
            return 0;
        });
    }
    void replace_and_mark_text(std::optional<TextRange> range, const std::string& text,
                               std::optional<TextRange> selection) override {
        with([&](InputState& s, Context<InputState>& cx) {
            s.replace_and_mark(range, text, selection, cx);
            return 0;
        });
    }
    void unmark_text() override {
        with([](InputState& s, Context<InputState>& cx) {
            s.unmark();
            cx.notify();
            return 0;
        });
    }
    std::optional<Bounds> bounds_for_range(TextRange r) override {
        return with([&](InputState& s, Context<InputState>&) { return s.caret_bounds(r.start, app_.text_system()); })
            .value_or(std::nullopt);
    }

private:
    // Runs f on the state through App::update and returns its result, or nullopt once the entity
    // has been dropped. The overrides above all go through here, so a handler that outlives its
    // input gives empty answers and edits nothing. The result is wrapped in an optional, which
    // cannot hold void; that is why the editing callbacks return a dummy 0.
    template <class F>
    auto with(F&& f) -> std::optional<decltype(f(std::declval<InputState&>(), std::declval<Context<InputState>&>()))> {
        auto s = state_.upgrade();
        if (!s) return std::nullopt;
        return app_.update(*s, std::forward<F>(f));
    }
    WeakEntity<InputState> state_;
    App& app_;
};

// The text itself: one line, or wrapped lines in a multi-line input.
class InputText final : public Element, public Measurer {
public:
    explicit InputText(Entity<InputState> state) : state_(std::move(state)) {}

    // measure is given neither the window nor the text style, so both are stored here before this
    // element is handed to the layout as the leaf's measurer. The zero minimum width lets the leaf
    // be narrower than a long text.
    LayoutId request_layout(Window& window, App&) override {
        window_ = &window;
        style_ = window.text_style();
        LayoutStyle s;
        s.grow = 1;
        s.min_width = 0;
        return window.layout().add_leaf(s, this);
    }

    // A single line asks for one line of height and no width, as growing supplies that. A
    // multi-line input wraps its text, or the placeholder while it is empty, at the known width,
    // else at a definite offered one, else at a width too large to matter. At a line height of 18,
    // three wrapped lines ask for 54; no lines at all still count as one.
    Measured measure(const MeasureInput& in) override {
        const InputState& s = state_.value();
        const float lh = style_.used_line_height();
        if (!s.is_multi_line()) return {{0, lh}, lh * 0.75f};
        const float width = in.known_width.value_or(in.width.is_definite() ? in.width.value : 1e9f);
        const std::string& shown = s.text().empty() ? s.placeholder_text() : s.text();
        const auto& lines =
            window_->text_cache().wrapped(window_->text_system(), shown, style_.font, style_.size, width);
        return {{width, lh * static_cast<float>(std::max<std::size_t>(lines.size(), 1))}, lh * 0.75f};
    }

    void prepaint(Bounds, Window&, App&) override {}

    // Stores the geometry in painted() first, then draws from back to front: selection,
    // placeholder or text, the line under marked text, caret. The scroll must be settled before
    // x_at is used. Home, End, Up and Down later read what is stored here, so they work from the
    // last painted frame.
    void paint(Bounds bounds, Window& window, App& app) override {
        InputState& s = state_.value();
        TextSystem& ts = window.text_system();
        TextLayoutCache& cache = window.text_cache();
        const float lh = style_.used_line_height();
        InputState::Painted& pt = s.painted();
        pt.bounds = bounds;
        pt.line_height = lh;
        if (s.is_multi_line()) {
            pt.lines = s.text().empty()
                           ? std::vector<TextLine>{TextLine{0, 0, cache.line(ts, "", style_.font, style_.size)}}
                           : cache.wrapped(ts, s.text(), style_.font, style_.size, bounds.size.width);
            pt.scroll = 0;
        } else {
            pt.lines = {TextLine{0, s.text().size(), cache.line(ts, s.text(), style_.font, style_.size)}};
        }
        const bool focused = window.is_focused(s.focus_handle().id());
        // Keep the caret in view of a single line.
        if (!s.is_multi_line()) {
            const float caret_x = ts.x_for_index(pt.lines[0].shaped, s.caret());
            // Scrolls just far enough, keeping 2 free at the right for the caret. In a width of
            // 200 with no scroll, a caret at 250 is past 198, so the scroll becomes 52 and the
            // caret shows at 198. If it then goes back to 30, left of the scroll, the scroll
            // becomes 30.
            if (caret_x - pt.scroll > bounds.size.width - 2) pt.scroll = caret_x - bounds.size.width + 2;
            if (caret_x < pt.scroll) pt.scroll = caret_x;
            pt.scroll = std::max(pt.scroll, 0.0f);
        }
        Scene& scene = window.scene();
        const float opacity = window.opacity();
        const auto fade = [&](Hsla c) {
            c.a *= opacity;
            return c;
        };
        const auto line_top = [&](std::size_t row) { return bounds.top() + lh * static_cast<float>(row); };
        // Gives the window x of a text index on a row. Shaped positions count from the row's own
        // start, so on a row covering 4 to 7 index 5 is looked up as 1, and index 9 is first
        // clamped to 7.
        const auto x_at = [&](const TextLine& line, std::size_t index) {
            return bounds.left() - pt.scroll +
                   ts.x_for_index(line.shaped, std::clamp(index, line.start, line.end) - line.start);
        };
        const TextRange sel = s.selection();
        if (focused && sel.start != sel.end) {
            for (std::size_t row = 0; row < pt.lines.size(); ++row) {
                const TextLine& line = pt.lines[row];
                // Each row draws its own share. For a selection of 2 to 6 over rows 0 to 3 and 4
                // to 7, the first row fills 2 to 3 and the second 4 to 6. A selection that ends
                // right where a row starts draws nothing there.
                if (sel.end <= line.start || sel.start > line.end) continue;
                const float x0 = x_at(line, std::max(sel.start, line.start)),
                            x1 = x_at(line, std::min(sel.end, line.end));
                scene.push(QuadPrimitive{{{x0, line_top(row)}, {x1 - x0, lh}},
                                         Fill::solid(fade(color(app, "selection.background"))),
                                         {},
                                         {},
                                         {}});
            }
        }
        if (s.text().empty()) {
            const ShapedLine& ph = cache.line(ts, s.placeholder_text(), style_.font, style_.size);
            // The origin lies on the baseline, with the glyph height centred in the line. At a
            // line height of 18, ascent 11 and descent 3, the spare 4 is halved and the baseline
            // falls 2 + 11 = 13 below the top.
            scene.push(TextPrimitive{{bounds.left(), bounds.top() + (lh - (ph.ascent + ph.descent)) / 2 + ph.ascent},
                                     ph,
                                     fade(color(app, "muted.foreground"))});
        }
        for (std::size_t row = 0; row < pt.lines.size() && !s.text().empty(); ++row) {
            const ShapedLine& l = pt.lines[row].shaped;
            scene.push(
                TextPrimitive{{bounds.left() - pt.scroll, line_top(row) + (lh - (l.ascent + l.descent)) / 2 + l.ascent},
                              l,
                              fade(window.text_style().color)});
        }
        // Marked text is underlined whether or not the input has focus, unlike the selection. The
        // line is 1 high and starts 2 above the row's bottom.
        if (const auto m = s.marked(); m && m->start != m->end) {
            for (std::size_t row = 0; row < pt.lines.size(); ++row) {
                const TextLine& line = pt.lines[row];
                if (m->end <= line.start || m->start > line.end) continue;
                const float x0 = x_at(line, std::max(m->start, line.start)),
                            x1 = x_at(line, std::min(m->end, line.end));
                scene.push(QuadPrimitive{{{x0, line_top(row) + lh - 2}, {x1 - x0, 1}},
                                         Fill::solid(fade(window.text_style().color)),
                                         {},
                                         {},
                                         {}});
            }
        }
        // The caret and the window's way to type into this state both depend on focus. The handler
        // is handed over as part of painting, so an input that has just taken focus needs a
        // painted frame before this code connects it.
        if (focused) {
            if (const auto caret = s.caret_bounds(s.caret(), ts)) {
                scene.push(QuadPrimitive{*caret, Fill::solid(fade(color(app, "caret"))), {}, {}, {}});
            }
            window.handle_input(s.focus_handle(), std::make_shared<StateInput>(state_, app));
        }
    }

private:
    Entity<InputState> state_;
    Window* window_ = nullptr;
    TextStyle style_;
};

// Turns a callback on the state into an action listener. A cannot be deduced from the arguments,
// so callers name it. The listener holds the state weakly and does nothing once it is gone;
// otherwise the callback runs inside App::update, which supplies the context that edits and events
// need.
template <class A, class F>
std::function<void(const A&, Window&, App&)> on(const Entity<InputState>& state, F f) {
    return [weak = WeakEntity<InputState>(state), f = std::move(f)](const A& a, Window& w, App& app) {
        if (auto s = weak.upgrade()) app.update(*s, [&](InputState& st, Context<InputState>& cx) { f(st, a, w, cx); });
    };
}

// The start or end of the line that holds `index` (single line: the whole text).
std::size_t line_edge(const InputState& s, std::size_t index, bool end) {
    const auto& lines = const_cast<InputState&>(s).painted().lines;
    for (const TextLine& l : lines) {
        if (index >= l.start && index <= l.end) return end ? l.end : l.start;
    }
    return end ? s.text().size() : 0;
}

}  // namespace

// Builds the box from the state: its looks, a listener for each editing action, the mouse, and
// last the InputText that measures and paints. The key context and the tracked focus handle tie
// key bindings for "Input" to this box while it has focus. The id comes from the state's own, so
// it is the same at every rebuild.
AnyElement TextInput::build(Window& window, App& app) {
    const InputState& s = app.read(state_);
    const bool focused = window.is_focused(s.focus_handle().id());
    Div box = div()
                  .id(ElementId("input", static_cast<std::int64_t>(state_.id())))
                  .key_context("Input")
                  .track_focus(s.focus_handle())
                  .role("textbox")
                  .label(label_ ? *label_ : s.placeholder_text())
                  .flex_row()
                  .items_start()
                  .w_full()
                  .min_w(0)
                  .overflow_hidden()
                  .text_color(color(app, "foreground"))
                  .text_size(13)
                  .line_height(18)
                  .cursor(CursorStyle::IBeam);
    // At the line height of 18, a framed single line is 18 + 2 * 7 + 2 * 1 = 34 high and an
    // unframed one 18 + 2 * 6 = 30.
    if (framed_) {
        box.px(8).py(7).rounded(6).border(1).border_color(color(app, focused ? "ring" : "input.border"));
        box.bg(color(app, "background"));
    } else {
        box.py(6);
    }
    if (s.is_multi_line()) box.min_h(64);
    box.on_action<input::Backspace>(on<input::Backspace>(state_, [](InputState& st, const auto&, Window&,
                                                                    Context<InputState>& cx) { st.erase(false, cx); }))
        .on_action<input::Delete>(on<input::Delete>(
            state_, [](InputState& st, const auto&, Window&, Context<InputState>& cx) { st.erase(true, cx); }))
        .on_action<input::Left>(on<input::Left>(state_,
                                                [](InputState& st, const auto&, Window&, Context<InputState>& cx) {
                                                    // With a selection, Left only drops it and leaves
                                                    // the caret at its start, as Right does at its end:
                                                    // 2 to 5 gives 2 or 5. Without one the caret moves a
                                                    // character, found by prev_char because indices
                                                    // count bytes and a character may take several.
                                                    const TextRange r = st.selection();
                                                    st.move_to(r.start != r.end ? r.start : st.prev_char(st.caret()),
                                                               false);
                                                    cx.notify();
                                                }))
        .on_action<input::Right>(on<input::Right>(state_,
                                                  [](InputState& st, const auto&, Window&, Context<InputState>& cx) {
                                                      const TextRange r = st.selection();
                                                      st.move_to(r.start != r.end ? r.end : st.next_char(st.caret()),
                                                                 false);
                                                      cx.notify();
                                                  }))
        .on_action<input::SelectLeft>(
            on<input::SelectLeft>(state_,
                                  [](InputState& st, const auto&, Window&, Context<InputState>& cx) {
                                      // Steps from the caret, not from the start of the selection,
                                      // so repeated presses keep moving the same end.
                                      st.move_to(st.prev_char(st.caret()), true);
                                      cx.notify();
                                  }))
        .on_action<input::SelectRight>(
            on<input::SelectRight>(state_,
                                   [](InputState& st, const auto&, Window&, Context<InputState>& cx) {
                                       st.move_to(st.next_char(st.caret()), true);
                                       cx.notify();
                                   }))
        .on_action<input::Home>(on<input::Home>(state_,
                                                [](InputState& st, const auto&, Window&, Context<InputState>& cx) {
                                                    st.move_to(line_edge(st, st.caret(), false), false);
                                                    cx.notify();
                                                }))
        .on_action<input::End>(on<input::End>(state_,
                                              [](InputState& st, const auto&, Window&, Context<InputState>& cx) {
                                                  st.move_to(line_edge(st, st.caret(), true), false);
                                                  cx.notify();
                                              }))
        .on_action<input::Up>(on<input::Up>(
            state_,
            [](InputState& st, const auto&, Window& w, Context<InputState>& cx) {
                const auto b = st.caret_bounds(st.caret(), w.text_system());
                // A single line has no other row to go to, so the action is passed on for
                // something else to handle.
                if (!st.is_multi_line() || !b) return cx.app().propagate();
                // Aims half a line above the caret, at the same x. With a line height of 18 and a
                // caret top of 118, y is 109, the middle of a row from 100 to 118. Down does the
                // same below the caret's bottom.
                st.move_to(st.index_at({b->left(), b->top() - st.painted().line_height / 2}, w.text_system()), false);
                cx.notify();
            }))
        .on_action<input::Down>(
            on<input::Down>(state_,
                            [](InputState& st, const auto&, Window& w, Context<InputState>& cx) {
                                const auto b = st.caret_bounds(st.caret(), w.text_system());
                                if (!st.is_multi_line() || !b) return cx.app().propagate();
                                st.move_to(st.index_at({b->left(), b->bottom() + st.painted().line_height / 2},
                                                       w.text_system()),
                                           false);
                                cx.notify();
                            }))
        .on_action<input::SelectAll>(
            on<input::SelectAll>(state_,
                                 [](InputState& st, const auto&, Window&, Context<InputState>& cx) {
                                     st.select(0, st.text().size());
                                     cx.notify();
                                 }))
        .on_action<input::Copy>(on<input::Copy>(state_,
                                                [](InputState& st, const auto&, Window&, Context<InputState>& cx) {
                                                    const TextRange r = st.selection();
                                                    if (r.start != r.end)
                                                        cx.app().write_to_clipboard(
                                                            st.text().substr(r.start, r.end - r.start));
                                                }))
        .on_action<input::Cut>(on<input::Cut>(state_,
                                              [](InputState& st, const auto&, Window&, Context<InputState>& cx) {
                                                  const TextRange r = st.selection();
                                                  if (r.start == r.end) return;
                                                  // Copied out before the edit, as the range only fits
                                                  // the text it was taken from.
                                                  cx.app().write_to_clipboard(
                                                      st.text().substr(r.start, r.end - r.start));
                                                  st.replace(r, "", cx);
                                              }))
        .on_action<input::Paste>(on<input::Paste>(state_,
                                                  [](InputState& st, const auto&, Window&, Context<InputState>& cx) {
                                                      if (const auto text = cx.app().read_from_clipboard())
                                                          st.replace(std::nullopt, *text, cx);
                                                  }))
        .on_action<input::Enter>(
            on<input::Enter>(state_,
                             [](InputState& st, const input::Enter& e, Window&, Context<InputState>& cx) {
                                 // A plain Enter in a multi-line input becomes a line break. In a
                                 // single line, or with the secondary flag set, the text is left
                                 // alone and the owner is told through PressEnter.
                                 if (st.is_multi_line() && !e.secondary) return st.replace(std::nullopt, "\n", cx);
                                 cx.emit(InputEvent{InputEvent::Kind::PressEnter, e.secondary});
                             }))
        .on_mouse_down(MouseButton::Left,
                       [state = state_](const MouseDownEvent& e, Window& w, App& a) {
                           a.update(state, [&](InputState& st, Context<InputState>& cx) {
                               const std::size_t at = st.index_at(e.position, w.text_system());
                               // Two or more clicks select the whole text. One click sets the
                               // caret, or with Shift extends the selection to the clicked index;
                               // the dragging flag then lets mouse moves extend it further.
                               if (e.click_count >= 2) st.select(0, st.text().size());
                               else st.move_to(at, e.modifiers.shift);
                               st.dragging = true;
                               cx.notify();
                           });
                       })
        .on_mouse_move([state = state_](const MouseMoveEvent& e, Window& w, App& a) {
            if (!state.value().dragging) return;
            // The flag says that a drag began in this box, the event whether one is still going
            // on. When the release never reached this box, the next move clears the flag instead
            // of extending the selection.
            if (!e.dragging()) {
                state.value().dragging = false;
                return;
            }
            a.update(state, [&](InputState& st, Context<InputState>& cx) {
                st.move_to(st.index_at(e.position, w.text_system()), true);
                cx.notify();
            });
        })
        .on_mouse_up(MouseButton::Left,
                     [state = state_](const MouseUpEvent&, Window&, App&) { state.value().dragging = false; });
    box.child(InputText(state_));
    return box;
}

}  // namespace gui_kit
