/*
 * Draws the question that puts an assistant's change before the user and sends the pressed
 * button's meaning back. The view builds one column from the request it holds: the header, the
 * parts that have something to show, then the buttons. A click goes through send_choice, which
 * puts the choice into the request's one-shot sender and closes the dialog only when the channel
 * took it. Nothing here runs the change; that is left to whoever receives the choice.
 */
#include "shell/ai/approval_view.hpp"

#include <string>

#include "gui-kit/root.hpp"
#include "gui-kit/theme.hpp"
#include "gui/element/div.hpp"
#include "platform/placeholders.hpp"
#include "shell/ai/ai_text.hpp"
#include "ui/components/button.hpp"
#include "ui/handler.hpp"

namespace shell::ai::approval {

using namespace gui;
namespace button = ui::components::button;

namespace {

constexpr std::size_t kShownPreviewLines = 12;
constexpr float kIndent = 48;  // of everything between the header and the buttons

// Looked up once in each render, so the helpers below need no App.
struct Colors {
    Hsla text, muted, border;
};

Div header(const ApprovalRequest& request, const Colors& c) {
    Div column = div()
                     .flex_1()
                     .min_w(0)
                     .flex_col()
                     .gap(4)
                     .child(div().text_size(15).font_weight(600).text_color(c.text).child(
                         ai_text(AiConnectText::ApprovalTitle, {{"client", request.client}})))
                     .child(div().text_size(13).line_height(18).text_color(c.text).child(request.summary));
    if (request.document) {
        column.child(div().text_size(12).text_color(c.muted).child(
            ai_text(AiConnectText::ApprovalDocument, {{"name", *request.document}})));
    }
    return div().flex_row().items_start().gap(12).child(std::move(column));
}

Div change_list(const ApprovalRequest& request, const Colors& c) {
    Div list = div().flex_col().gap(6).pl(kIndent);
    for (const std::string& change : request.changes) {
        // The dot is 4 high beside a text line of 18, so a top margin of (18 - 4) / 2 = 7 centres
        // it on the first line, also when the text wraps.
        list.child(div()
                       .flex_row()
                       .items_start()
                       .gap(8)
                       .child(div().w(4).h(4).rounded(2).bg(c.muted).mt(7).flex_shrink_0())
                       .child(div().text_size(13).line_height(18).text_color(c.text).child(change)));
    }
    return list;
}

// Twelve unwrapped lines take 12 * 16 + 11 * 4 = 236, more than the height limit of 180, so a long
// preview scrolls inside the box instead of stretching the dialog.
Div preview_box(const ApprovalRequest& request, const Colors& c) {
    Div box = div()
                  .id("ai-approval-preview")
                  .flex_col()
                  .ml(kIndent)
                  .max_h(180)
                  .overflow_y_scroll()
                  .p(10)
                  .gap(4)
                  .rounded(8)
                  .border(1)
                  .border_color(c.border)
                  .bg(c.text.opacity(0.05f));
    const std::size_t shown = std::min(request.preview.size(), kShownPreviewLines);
    for (std::size_t i = 0; i < shown; ++i) {
        box.child(div().text_size(12).line_height(16).text_color(c.text).child(request.preview[i]));
    }
    // With 15 lines, 12 are drawn and the note counts 3. The test also keeps the unsigned
    // subtraction from wrapping.
    if (request.preview.size() > kShownPreviewLines) {
        const std::string count = std::to_string(request.preview.size() - kShownPreviewLines);
        box.child(
            div().text_size(12).text_color(c.muted).child(ai_text(AiConnectText::ApprovalMore, {{"count", count}})));
    }
    return box;
}

// The click handler copies the weak handle, so a button does not keep the view alive.
button::Button choice_button(const char* id, AiConnectText label, button::ButtonVariant variant,
                             const WeakEntity<ApprovalView>& view, ApprovalChoice choice) {
    return button::Button(id, ai_text(label))
        .variant(variant)
        .on_click(ui::handler([view, choice](Window& w, App& app) { send_choice(view, choice, w, app); }));
}

}  // namespace

AnyElement ApprovalView::render(Window&, Context<ApprovalView>& cx) {
    App& app = cx.app();
    const Colors c{gui_kit::color(app, "foreground"), gui_kit::color(app, "muted.foreground"),
                   gui_kit::color(app, "border")};
    const WeakEntity<ApprovalView> self = cx.weak_entity();

    Div column = div().flex_col().gap(14).child(header(request_, c));
    if (!request_.changes.empty()) column.child(change_list(request_, c));
    if (!request_.preview.empty()) column.child(preview_box(request_, c));
    if (request_.undo_note) {
        column.child(div().text_size(12).text_color(c.muted).pl(kIndent).child(ai_text(AiConnectText::ApprovalUndo)));
    }

    Div buttons = div().flex_row().flex_wrap().justify_end().pt(4).gap(8);
    buttons.child(
        choice_button("ai-deny", AiConnectText::DontAllow, button::ButtonVariant::Ghost, self, ApprovalChoice::Deny));
    // Permission for the session is offered for edits alone, as the call's run stores and honours
    // it for that kind only.
    if (request_.kind == bridge::ToolKind::Edit) {
        buttons.child(choice_button("ai-allow-session", AiConnectText::AllowSession, button::ButtonVariant::Secondary,
                                    self, ApprovalChoice::AllowForSession));
    }
    buttons.child(choice_button("ai-allow-once", AiConnectText::AllowOnce, button::ButtonVariant::Primary, self,
                                ApprovalChoice::AllowOnce));
    return column.child(std::move(buttons));
}

// Does nothing once the view is gone. The choice is sent before the dialog closes, since a close
// without an answer counts as a refusal and the channel keeps its first value; a second click is
// refused and closes nothing.
void send_choice(const WeakEntity<ApprovalView>& view, ApprovalChoice choice, Window& window, App& app) {
    const std::optional<Entity<ApprovalView>> live = view.upgrade();
    if (!live) return;
    app.update(*live, [&](ApprovalView& v, Context<ApprovalView>&) {
        if (v.request().choice_sender.try_send(choice)) gui_kit::close_dialog(window, app);
    });
}

}  // namespace shell::ai::approval
