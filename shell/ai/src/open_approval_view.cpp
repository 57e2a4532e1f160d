/*
 * Opens the approval dialog in a window and lets code other than its buttons answer it. The
 * request moves into a new view, while the returned PendingApproval keeps the window, the view and
 * a copy of the sender. Buttons, closing and answer_approval all send into one channel, where the
 * first choice stands.
 */
#include <optional>
#include <utility>

#include "gui-kit/root.hpp"
#include "gui/element/view.hpp"
#include "gui/window/window.hpp"
#include "shell/ai/approval.hpp"
#include "shell/ai/approval_view.hpp"

namespace shell::ai::approval {

namespace {

// A modal question: no close cross, no closing from outside or by Enter; Escape closes it,
// and any close that no answer came before counts as "Don't Allow".
gui_kit::Dialog configure_approval_dialog(gui_kit::Dialog dialog, const gui::Entity<ApprovalView>& view) {
    dialog.width = 480;
    dialog.title.clear();
    dialog.overlay_closable = false;
    // After a button's answer this refusal finds the channel filled and is dropped.
    dialog.on_close = [weak = gui::WeakEntity<ApprovalView>(view)](gui::Window&, gui::App& app) {
        if (auto live = weak.upgrade()) (void)app.read(*live).request().choice_sender.try_send(ApprovalChoice::Deny);
    };
    dialog.content = [view](gui::Window&, gui::App&) { return gui::AnyElement(gui::AnyView(view)); };
    return dialog;
}

}  // namespace

std::optional<PendingApproval> open_approval_view(gui::WindowHandle handle, ApprovalRequest request, gui::App& app) {
    gui::Window* window = app.window(handle);
    if (window == nullptr) return std::nullopt;
    const std::optional<gui::Entity<gui_kit::Root>> root = gui_kit::Root::of(*window);
    if (!root) return std::nullopt;
    window->activate();
    // Copied before the request is moved into the view; both copies feed the same channel.
    ChoiceSender sender = request.choice_sender;
    const gui::Entity<ApprovalView> view =
        app.new_entity<ApprovalView>([&](gui::Context<ApprovalView>&) { return ApprovalView(std::move(request)); });
    app.update(*root, [&](gui_kit::Root& r, gui::Context<gui_kit::Root>& cx) {
        r.open_dialog(configure_approval_dialog(gui_kit::Dialog{}, view), *window, cx);
    });
    return PendingApproval{handle, view, std::move(sender)};
}

// Sends before closing, so that the close cannot put a refusal first. When the channel refuses the
// choice it returns at once: close_dialog names only the window, and a late time limit could
// otherwise close a different dialog.
void answer_approval(const PendingApproval& pending, ApprovalChoice choice, gui::App& app) {
    if (!pending.choice_sender.try_send(choice)) return;
    if (!pending.view.upgrade()) return;
    if (gui::Window* window = app.window(pending.window)) gui_kit::close_dialog(*window, app);
}

}  // namespace shell::ai::approval
