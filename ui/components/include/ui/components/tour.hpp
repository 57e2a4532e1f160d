#pragma once
// The guided tour: a sequence of coach marks, each pointing at one element of a window.
// While a step shows, the window is dimmed except for a hole around the step's target, a
// ring outlines the hole and a card beside it explains the step.
//
// Targets are found through anchors: an element a tour may point at holds a `tour_anchor`,
// which writes its rectangle into the app-wide anchor table every frame. A tour looks its
// step's anchor up each time it draws, so the card follows its target. An anchor counts
// only while it is drawn: one missing from the window's latest frame is not found (while a
// frame is built, one drawn in the frame before still counts), and a window's anchors go
// when it closes.
//
// Everything runs on the UI thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/geometry.hpp"
#include "gui/input/focus.hpp"
#include "gui/window/window.hpp"

namespace ui::components::tour {

// One coach mark.
struct TourStep {
    std::string anchor;  // the anchor marking the target element
    std::string title;  // the card's heading
    std::string message;  // the explanation under it; wraps inside the card
};

// Emitted by the tour when it ends.
enum class TourEvent : std::uint8_t { Finished = 0, Skipped = 1 };

// The app-wide anchor table: (window, anchor name) to the rectangle the anchor drew last
// and the number of the frame it drew it in. Made on first use.
struct TourAnchors {
    struct Key {
        std::uint64_t window = 0;
        std::string name;
    };
    struct KeyView {
        std::uint64_t window = 0;
        std::string_view name;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(KeyView k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.window, k.name}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.window == b.window && std::string_view(a.name) == std::string_view(b.name);
        }
    };
    struct Entry {
        gui::Bounds bounds;
        std::uint64_t frame = 0;
    };

    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries;
    std::optional<gui::Subscription> window_closed;  // drops a closed window's entries
};

// An invisible child that covers its parent (taking no room in its layout) and writes the
// parent's rectangle under `name` each frame.
gui::AnyElement tour_anchor(std::string name);
// Stores `bounds` (window coordinates) for `name` in `window`, drawn in its current frame.
void set_tour_anchor(gui::Window& window, std::string_view name, gui::Bounds bounds);
// The rectangle of the anchor `name` of `window`, or none when it was not drawn in the
// window's latest frame; while a frame is being built, the frame before it counts too. An
// entry found out of date is dropped. One hash lookup, no allocation.
std::optional<gui::Bounds> tour_anchor_bounds(gui::Window& window, std::string_view name);

// The tour, owned by the view that shows it (an entity) and drawn in its tree every frame.
class Tour {
public:
    // An idle tour with a focus handle of its own.
    explicit Tour(gui::Context<Tour>& cx);

    // Shows the first of `steps`, replacing a running tour, and takes keyboard focus
    // (remembering who had it). An empty list changes nothing.
    void start(std::vector<TourStep> steps, gui::Window& window, gui::Context<Tour>& cx);
    // The next step, or the end with `Finished` on the last one.
    void next(gui::Window& window, gui::Context<Tour>& cx);
    // The previous step; nothing on the first one.
    void back(gui::Window& window, gui::Context<Tour>& cx);

    gui::AnyElement render(gui::Window& window, gui::Context<Tour>& cx);

    std::optional<std::size_t> current() const { return current_; }
    const std::vector<TourStep>& steps() const { return steps_; }
    std::uint8_t misses() const { return misses_; }
    const gui::FocusHandle& focus_handle() const { return focus_handle_; }

private:
    friend void emit_tour_step(Tour& tour, TourEvent event, gui::Window& window, gui::Context<Tour>& cx);

    void show(std::size_t index, gui::Context<Tour>& cx);
    void missed(gui::Window& window, gui::Context<Tour>& cx);
    void handle_key(const gui::KeyDownEvent& e, gui::Window& window, gui::Context<Tour>& cx);

    std::optional<std::size_t> current_;
    std::vector<TourStep> steps_;
    gui::FocusHandle focus_handle_;
    std::optional<gui::FocusHandle> restore_focus_;
    std::uint8_t misses_ = 0;
};

// Ends a running tour with `event`: nothing is shown any more, focus goes back to the
// element that had it at the start, and the event is emitted. Nothing happens when idle.
void emit_tour_step(Tour& tour, TourEvent event, gui::Window& window, gui::Context<Tour>& cx);

}  // namespace ui::components::tour
