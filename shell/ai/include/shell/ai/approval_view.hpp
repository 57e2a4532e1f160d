#pragma once
// The approval dialog's content: the request drawn as the question, and the buttons that
// answer it.

#include <utility>

#include "gui/app/app.hpp"
#include "gui/element/element.hpp"
#include "gui/window/window.hpp"
#include "shell/ai/approval.hpp"

namespace shell::ai::approval {

// Holds one request and nothing that changes after opening; dropping it drops the request
// and with it this copy of the request's sender.
class ApprovalView {
public:
    explicit ApprovalView(ApprovalRequest request) : request_(std::move(request)) {}

    const ApprovalRequest& request() const { return request_; }

    gui::AnyElement render(gui::Window& window, gui::Context<ApprovalView>& cx);

private:
    ApprovalRequest request_;
};

// A button's answer: offered to the request's channel; when the channel took it, the
// window's top dialog (this one) closes. Nothing happens when the view is gone.
void send_choice(const gui::WeakEntity<ApprovalView>& view, ApprovalChoice choice, gui::Window& window, gui::App& app);

}  // namespace shell::ai::approval
