#pragma once
// Popovers: a trigger built each frame and, while open, content drawn above the window
// next to it. Open state is kept by id (or controlled by the caller); a press outside the
// content, or Escape while focus is inside it, dismisses it, and focus goes back to where it
// was when it opened.

#include <functional>
#include <optional>

#include "gui/element/anchored.hpp"
#include "gui/element/component.hpp"
#include "gui/element/element_id.hpp"
#include "gui/input/events.hpp"
#include "gui/window/window.hpp"

namespace gui_kit {

// Where the content opens: TopLeft puts its top-left corner under the trigger's
// bottom-left corner, BottomLeft its bottom-left corner over the trigger's top-left one;
// LeftCenter and RightCenter open beside the trigger.
enum class Anchor : std::uint8_t {
    TopLeft,
    TopCenter,
    TopRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    LeftCenter,
    RightCenter
};

struct PopoverState {
    bool open = false;
    gui::Bounds trigger;
    std::optional<gui::FocusHandle> focus;
    std::optional<gui::WeakFocusHandle> restore;  // focused before it opened
    std::function<void(bool, gui::Window&, gui::App&)> on_open_change;

    // Closes the popover, telling its owner.
    void set_open(bool open, gui::Window& window, gui::App& app);
};

class Popover final : public gui::Component {
public:
    explicit Popover(gui::ElementId id) : id_(std::move(id)) {}

    // The state of the popover `id` under the current element path.
    static gui::Entity<PopoverState> state(gui::Window& window, const gui::ElementId& id);
    static void dismiss(const gui::Entity<PopoverState>& state, gui::Window& window, gui::App& app);

    Popover&& anchor(Anchor a) {
        anchor_ = a;
        return std::move(*this);
    }
    Popover&& trigger(std::function<gui::AnyElement(bool open)> build) {
        trigger_ = std::move(build);
        return std::move(*this);
    }
    Popover&& content(std::function<gui::AnyElement(gui::Window&, gui::App&)> build) {
        content_ = std::move(build);
        return std::move(*this);
    }
    // The caller decides whether it is open; it learns of requests through `on_open_change`.
    Popover&& open(bool on) {
        controlled_ = on;
        return std::move(*this);
    }
    Popover&& on_open_change(std::function<void(bool, gui::Window&, gui::App&)> f) {
        on_open_change_ = std::move(f);
        return std::move(*this);
    }
    Popover&& mouse_button(gui::MouseButton b) {
        button_ = b;
        return std::move(*this);
    }
    // Without the panel look the content is drawn as it is.
    Popover&& appearance(bool panel) {
        panel_ = panel;
        return std::move(*this);
    }

protected:
    gui::AnyElement build(gui::Window& window, gui::App& app) override;

private:
    gui::ElementId id_;
    Anchor anchor_ = Anchor::TopLeft;
    std::function<gui::AnyElement(bool)> trigger_;
    std::function<gui::AnyElement(gui::Window&, gui::App&)> content_;
    std::optional<bool> controlled_;
    std::function<void(bool, gui::Window&, gui::App&)> on_open_change_;
    gui::MouseButton button_ = gui::MouseButton::Left;
    bool panel_ = true;
};

}  // namespace gui_kit
