#pragma once
// Toasts: one application-wide slot holding at most one short notice, drawn at the bottom
// centre of the editor window. The newest toast replaces the current one at once; a plain
// toast leaves by itself after a while, a sticky one stays until closed or replaced.
// UI thread only.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "ui/handler.hpp"

namespace ui {

struct ToastAction {
    std::string label;
    Handler handler;
};

struct Toast {
    std::string message;  // wraps onto as many lines as it needs
    std::optional<ToastAction> action;
    bool sticky = false;  // no automatic dismissal; alert icon and danger border
};

// The application's toast slot; made by the first `show_toast`.
struct ToastSlot {
    std::uint64_t id = 0;  // toasts shown so far; the current one's number
    std::optional<Toast> current;
};

// How long a plain toast stays.
inline constexpr std::chrono::milliseconds kToastLifetime{8000};

// Shows `toast` in place of the current one and redraws all windows. A plain toast is
// dismissed after `lifetime` unless a newer toast was shown meanwhile.
void show_toast(Toast toast, gui::App& app, std::chrono::milliseconds lifetime = kToastLifetime);
// Hides the current toast, if any (redrawing all windows only then).
void dismiss_toast(gui::App& app);
// The overlay layer the toast is drawn in: the guided tour's (0), so that, drawn after it, it
// lies on top of the tour; popups (1) and the kit's dialogs and sheets (100 and up) stay above
// it, so it never hides their buttons.
inline constexpr int kToastLayer = 0;

// The current toast, positioned and animated, drawn over everything else in the window;
// none when there is no toast.
std::optional<gui::AnyElement> render_toast(gui::Window& window, gui::App& app);

}  // namespace ui
