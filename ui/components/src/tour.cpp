/*
 * Runs a guided tour that dims the window around one anchored element at a time and shows a card
 * beside it. start() stores the steps and takes focus, show() sets current_ and asks for a draw,
 * and render() looks up the anchor's rectangle and lays scrim, ring and card around it. Buttons
 * and keys come back through next(), back() or emit_tour_step(), which ends the run. A rectangle
 * may be one frame old while drawing, so target_watcher() compares it again at paint, and missed()
 * deals with an anchor that has none.
 */
#include "ui/components/tour.hpp"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "gui/element/anchored.hpp"
#include "gui/element/animation.hpp"
#include "gui/element/div.hpp"
#include "gui/element/media.hpp"
#include "tour_anchor_entry.hpp"
#include "tour_card.hpp"
#include "ui/easing.hpp"
#include "ui/palette.hpp"

namespace ui::components::tour {

namespace {

// Space between the target and the hole's edge on each side. scrim() and ring() both use it, which
// keeps the ring on the edge of the hole.
constexpr float kHoleMargin = 4;
constexpr float kRingWidth = 2;
constexpr float kRingRadius = 12;
// How far below its final place the card starts; the offset shrinks to 0 as the animation runs.
constexpr float kRise = 8;
constexpr std::uint8_t kMaxMisses = 3;  // draws without the anchor before the step is skipped

// Runs `f(tour, window, cx)` inside an update of the tour, while both still exist.
template <class F>
void with_tour(const gui::WeakEntity<Tour>& weak, gui::WindowHandle handle, gui::App& app, F f) {
    gui::Window* window = app.window(handle);
    // The upgraded handle keeps the tour alive for the whole update. With the window closed or the
    // tour gone, the call does nothing.
    const auto tour = weak.upgrade();
    if (!window || !tour) return;
    app.update(*tour, [&](Tour& t, gui::Context<Tour>& cx) { f(t, *window, cx); });
}

// Wraps `f` for a card button. The tour is held weakly and the window is found again by its handle
// at each call, so a handler that outlives the tour does not keep it alive.
template <class F>
Handler tour_handler(gui::WeakEntity<Tour> weak, F f) {
    return handler([weak = std::move(weak), f = std::move(f)](gui::Window& window, gui::App& app) {
        with_tour(weak, window.handle(), app, f);
    });
}

gui::AnyElement band(float left, float top, float width, float height, gui::Hsla colour) {
    return gui::div().absolute().left(left).top(top).w(width).h(height).bg(colour).occlude();
}

// Four bands that dim the window and block the mouse around the hole over `target`.
std::vector<gui::AnyElement> scrim(gui::Bounds target, gui::Size window, gui::Hsla colour) {
    // For a target at (100, 50) of 80 by 20 in a 400 by 300 window, the bands are 400 by 46 at the
    // top, 400 by 226 from y 74, 96 by 28 at the left and 216 by 28 from x 184. The side bands
    // span only the height of the hole, since overlapping bands would dim twice. The max() calls
    // stop a size from going negative when the hole reaches past a window edge.
    const float x = target.left(), y = target.top(), w = target.size.width, h = target.size.height;
    const float m = kHoleMargin;
    std::vector<gui::AnyElement> bands;
    bands.push_back(band(0, 0, std::max(window.width, 0.0f), std::max(y - m, 0.0f), colour));
    bands.push_back(band(0, y + h + m, std::max(window.width, 0.0f),
                         std::max(window.height - (y - m) - (h + 2 * m), 0.0f), colour));
    bands.push_back(band(0, y - m, std::max(x - m, 0.0f), h + 2 * m, colour));
    bands.push_back(band(x + w + m, y - m, std::max(window.width - (x - m) - (w + 2 * m), 0.0f), h + 2 * m, colour));
    return bands;
}

gui::AnyElement ring(gui::Bounds target, gui::Hsla colour) {
    return gui::div()
        .absolute()
        .left(target.left() - kHoleMargin)
        .top(target.top() - kHoleMargin)
        .w(target.size.width + 2 * kHoleMargin)
        .h(target.size.height + 2 * kHoleMargin)
        .rounded(kRingRadius)
        .border(kRingWidth)
        .border_color(colour);
}

// Asks for the next frame when the anchor was not drawn in this frame or moved away from
// `used`. Runs while painting, when every anchor of the frame has written its rectangle.
gui::AnyElement target_watcher(std::string anchor, gui::Bounds used) {
    return gui::canvas({},
                       [anchor = std::move(anchor), used](gui::Bounds, gui::Window& window, gui::App&) {
                           // The raw entry is needed here: tour_anchor_bounds() accepts the
                           // previous frame's rectangle while drawing, which would hide that the
                           // anchor was not drawn this time.
                           const TourAnchors::Entry* entry = find_anchor_entry(window, anchor);
                           const bool same = entry && entry->frame == window.frame_number() && entry->bounds == used;
                           if (!same) window.refresh();
                       })
        .absolute()
        .size(0);
}

}  // namespace

Tour::Tour(gui::Context<Tour>& cx) : focus_handle_(cx.app().focus_handle()) {}

void Tour::start(std::vector<TourStep> steps, gui::Window& window, gui::Context<Tour>& cx) {
    // An empty list leaves a tour that is already running as it is.
    if (steps.empty()) return;
    steps_ = std::move(steps);
    // Started again while running: the tour holds focus, and the first holder stays the one to restore.
    const std::optional<gui::FocusHandle> focused = window.focused();
    if (focused != focus_handle_) restore_focus_ = focused;
    focus_handle_.focus(window);
    show(0, cx);
}

// Clears the misses along with the change of step; otherwise those of the step before would count
// against the new one and skip it early.
void Tour::show(std::size_t index, gui::Context<Tour>& cx) {
    current_ = index;
    misses_ = 0;
    cx.notify();
}

// Also called by missed(), so a last step whose anchor never appears ends the tour as Finished.
void Tour::next(gui::Window& window, gui::Context<Tour>& cx) {
    if (!current_ || *current_ >= steps_.size()) return;
    if (*current_ + 1 < steps_.size()) {
        show(*current_ + 1, cx);
    } else {
        emit_tour_step(*this, TourEvent::Finished, window, cx);
    }
}

void Tour::back(gui::Window&, gui::Context<Tour>& cx) {
    if (current_ && *current_ > 0 && *current_ < steps_.size()) show(*current_ - 1, cx);
}

// Ends the run for either event. current_ is cleared first, so a second call returns at once and a
// run emits one event. The exchange empties restore_focus_, so a later run cannot restore a stale
// holder, and focus is given back before the event goes out.
void emit_tour_step(Tour& tour, TourEvent event, gui::Window& window, gui::Context<Tour>& cx) {
    if (!tour.current_) return;
    tour.current_.reset();
    if (tour.restore_focus_) std::exchange(tour.restore_focus_, std::nullopt)->focus(window);
    cx.emit(event);
    cx.notify();
}

// A handled key is stopped even when it moves nothing, such as left on the first step; other keys
// pass on.
void Tour::handle_key(const gui::KeyDownEvent& e, gui::Window& window, gui::Context<Tour>& cx) {
    const std::string& key = e.keystroke.key;
    if (key == "left") {
        back(window, cx);
    } else if (key == "right" || key == "enter") {
        next(window, cx);
    } else if (key == "escape") {
        emit_tour_step(*this, TourEvent::Skipped, window, cx);
    } else {
        return;
    }
    cx.app().stop_propagation();
}

// The step's anchor was not found: ask for another draw, and after the fourth miss move on
// once this update is over.
void Tour::missed(gui::Window& window, gui::Context<Tour>& cx) {
    if (++misses_ <= kMaxMisses) {
        window.refresh();
        return;
    }
    // Counting starts over, so a draw that misses before the deferred call runs does not queue a
    // second skip. If the tour has ended by then, next() finds no current_ and returns.
    misses_ = 0;
    cx.app().defer([weak = cx.weak_entity(), handle = window.handle()](gui::App& app) {
        with_tour(weak, handle, app, [](Tour& t, gui::Window& w, gui::Context<Tour>& c) { t.next(w, c); });
    });
}

gui::AnyElement Tour::render(gui::Window& window, gui::Context<Tour>& cx) {
    if (!current_ || *current_ >= steps_.size()) return gui::div();
    const std::size_t index = *current_;
    const TourStep& step = steps_[index];
    const std::optional<gui::Bounds> found = tour_anchor_bounds(window, step.anchor);
    if (!found) {
        missed(window, cx);
        return gui::div();
    }

    const gui::Bounds target = *found;
    const gui::Size size = window.viewport_size();
    const Palette& palette = current_palette(cx.app());

    const auto weak = cx.weak_entity();
    const CardActions actions{
        tour_handler(weak, [](Tour& t, gui::Window& win,
                              gui::Context<Tour>& c) { emit_tour_step(t, TourEvent::Skipped, win, c); }),
        tour_handler(weak, [](Tour& t, gui::Window& win, gui::Context<Tour>& c) { t.back(win, c); }),
        tour_handler(weak, [](Tour& t, gui::Window& win, gui::Context<Tour>& c) { t.next(win, c); }),
    };
    const gui::Point at = place_card(target, size);
    const bool reduced = cx.app().reduce_dizore();
    gui::Animation enter{std::chrono::milliseconds(reduced ? 80 : 160), true, enter_easing};
    // The id carries the step index, which gives each step an animation of its own. At p = 0.25
    // the card has opacity 0.25 and sits 6 px low; with `reduced` it only fades, in half the time.
    auto card =
        gui::with_animation(gui::ElementId("coach", static_cast<std::int64_t>(index)), std::move(enter),
                            [step, index, total = steps_.size(), palette = &palette, actions, at, reduced](float p) {
                                return gui::AnyElement(tour_card(step, index, total, *palette, actions)
                                                           .absolute()
                                                           .left(at.x)
                                                           .top(at.y)
                                                           .opacity(p)
                                                           .mt(reduced ? 0.0f : (1 - p) * kRise));
                            });

    // The bands, the ring and the card are placed in window coordinates, so the root has to start
    // at (0, 0) and span the viewport. Only the bands and the card occlude, which leaves the hole
    // open to the mouse.
    gui::Div root =
        gui::div()
            .id("tour")
            .w(size.width)
            .h(size.height)
            .track_focus(focus_handle_)
            .on_key_down(cx.listener<gui::KeyDownEvent>([](Tour& t, const gui::KeyDownEvent& e, gui::Window& win,
                                                           gui::Context<Tour>& c) { t.handle_key(e, win, c); }))
            .child(target_watcher(step.anchor, target))
            .children(scrim(target, size, palette.scrim))
            .child(ring(target, palette.primary))
            .child(std::move(card));
    // Deferred, so that it is painted over the rest of the window and the watcher runs after the
    // anchors have written their rectangles.
    return gui::deferred(gui::anchored().position({0, 0}).child(std::move(root)));
}

}  // namespace ui::components::tour
