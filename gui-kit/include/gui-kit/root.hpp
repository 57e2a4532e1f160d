#pragma once
// The root view of a kit window: it draws the window's own view and, above it, the window's
// dialog and sheet layer and its notifications. A dialog or sheet takes keyboard focus while
// open (Escape closes it, Tab stays among its own controls) and gives it back when it
// closes; notifications stack at the top right and hide after a few seconds unless told to
// stay.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/element/view.hpp"
#include "gui/window/window.hpp"

namespace gui_kit {

struct Dialog {
    std::string title;  // with no title the panel has no header row (no close cross)
    std::function<gui::AnyElement(gui::Window&, gui::App&)> content;
    std::function<gui::AnyElement(gui::Window&, gui::App&)> footer;
    float width = 480;
    bool overlay_closable = true;  // a press on the dimmed window closes it
    std::function<void(gui::Window&, gui::App&)> on_close;
    std::optional<float> top;  // room above the panel; 15 % of the window's width when absent
};

enum class Placement : std::uint8_t { Left, Right, Top, Bottom };

struct Sheet {
    std::string title;
    std::function<gui::AnyElement(gui::Window&, gui::App&)> content;
    Placement placement = Placement::Right;
    float size = 360;
    std::function<void(gui::Window&, gui::App&)> on_close;
};

struct Notification {
    enum class Kind : std::uint8_t { Info, Success, Warning, Error };
    Kind kind = Kind::Info;
    std::string title;
    std::string message;
    bool autohide = true;
    std::uint64_t id = 0;  // given by the root
};

inline constexpr std::chrono::milliseconds kNotificationTime{5000};

class Root {
public:
    Root(gui::AnyView view, gui::Window& window, gui::Context<Root>& cx);

    // The root of a window, when it is a kit root.
    static std::optional<gui::Entity<Root>> of(gui::Window& window);

    void open_dialog(Dialog dialog, gui::Window& window, gui::Context<Root>& cx);
    // Closes the top dialog.
    void close_dialog(gui::Window& window, gui::Context<Root>& cx);
    void open_sheet(Sheet sheet, gui::Window& window, gui::Context<Root>& cx);
    void close_sheet(gui::Window& window, gui::Context<Root>& cx);
    std::uint64_t push_notification(Notification n, gui::Window& window, gui::Context<Root>& cx);
    void dismiss_notification(std::uint64_t id, gui::Context<Root>& cx);

    std::size_t dialogs() const { return dialogs_.size(); }
    bool has_sheet() const { return sheet_.has_value(); }
    const std::vector<Notification>& notifications() const { return notifications_; }

    gui::AnyElement render(gui::Window& window, gui::Context<Root>& cx);

private:
    void take_focus(gui::Window& window);
    // Tab and Shift+Tab move among the open layer's own stops only; true when the key was one.
    bool keep_tab_inside(const gui::KeyDownEvent& e, gui::Window& window, gui::Context<Root>& cx);
    void give_focus_back(gui::Window& window);

    gui::AnyView view_;
    std::vector<Dialog> dialogs_;
    std::optional<Sheet> sheet_;
    std::vector<Notification> notifications_;
    std::uint64_t next_notification_ = 0;
    gui::FocusHandle layer_focus_;
    std::vector<std::optional<gui::WeakFocusHandle>> restore_;
};

// A new kit root over `view`, as a window's root view.
gui::AnyView kit_root(gui::AnyView view, gui::Window& window, gui::App& app);

// Shorthands on a window whose root is a kit root; they do nothing on other windows.
void open_dialog(gui::Window& window, gui::App& app, Dialog dialog);
void close_dialog(gui::Window& window, gui::App& app);
void open_sheet(gui::Window& window, gui::App& app, Sheet sheet);
void close_sheet(gui::Window& window, gui::App& app);
void push_notification(gui::Window& window, gui::App& app, Notification n);
// Whether the window shows a dialog; a closed dialog leaves the layer at once, before its
// close hook runs.
bool has_open_dialog(gui::Window& window, gui::App& app);

// Sets the kit up: its theme and the key bindings of its controls.
void init(gui::App& app);

}  // namespace gui_kit
