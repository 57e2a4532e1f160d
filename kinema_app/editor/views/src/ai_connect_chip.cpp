/*
 * Builds the title bar's chip from the app's AI session and gives nothing when there is no session
 * or the session has no server. The session is only read here, so each call shows the clients and
 * the busy flag as they are at that moment. The chip's tooltip and click handler both come from
 * the settings module.
 */
#include "editor/views/ai_connect_chip.hpp"

#include <string>
#include <utility>

#include "gui-kit/icon.hpp"
#include "gui/element/div.hpp"
#include "shell/ai/ai_text.hpp"
#include "shell/ai/session.hpp"
#include "shell/settings/settings_window.hpp"

namespace editor::views {

namespace {

using shell::AiConnectText;

// The first connected assistant's name.
const std::string* first_client(const shell::ai::Session& session) {
    // Null stands for an empty list, since front() on an empty container is undefined. The pointer
    // looks into the session's own list, so use it before that list can change.
    return session.clients.empty() ? nullptr : &session.clients.front().second;
}

}  // namespace

std::optional<ui::components::overflow::OverflowItem> ai_connect_chip(const ui::Palette& palette, gui::App& app) {
    const auto entity = shell::ai::find_session(app);
    if (!entity) return std::nullopt;
    const shell::ai::Session& session = app.read(*entity);
    if (!session.server) return std::nullopt;
    const std::string* client = first_client(session);
    // The client test comes first because the other two texts dereference the pointer. A busy
    // session without clients therefore still reads ChipOn.
    std::string label = client == nullptr ? shell::ai::ai_text(AiConnectText::ChipOn)
                        : session.busy    ? shell::ai::ai_text(AiConnectText::ChipWorking, {{"client", *client}})
                                          : shell::ai::ai_text(AiConnectText::ChipConnected, {{"client", *client}});
    // Tests the same conditions in the same order as the label, so that dot and text agree; change
    // both together.
    const gui::Hsla state = client == nullptr ? palette.warning : session.busy ? palette.info : palette.success;
    const gui::Hsla tone = palette.text;
    gui::Div chip =
        gui::div()
            .id("ai-connect-chip")
            .flex()
            .flex_row()
            .items_center()
            .flex_shrink_0()
            .gap(6)
            .ml(4)
            .h(24)
            .min_w(28)
            .px(10)
            .rounded(9999)
            .border(1)
            .border_color(palette.border)
            .bg(tone.opacity(0.05f))
            .hover(gui::refine().bg(tone.opacity(0.09f)))
            .text_size(12)
            .text_color(tone.opacity(0.82f))
            .cursor_pointer()
            .tooltip(shell::settings::ai_connect_chip_tooltip(shell::ai::ai_text(AiConnectText::ChipTooltip)))
            .on_click(&shell::settings::ai_connect_chip_click)
            .child(gui::div().w(6).h(6).rounded(3).flex_shrink_0().bg(state))
            .child(gui_kit::icon("icons/bot.svg", 12))
            .child(gui::div().max_w(200).truncate().child(std::move(label)));
    // The item paired with the chip is a bare separator, so it carries no label or action of its
    // own.
    return ui::components::overflow::OverflowItem{std::move(chip), ui::components::menu::MenuItem::separator()};
}

}  // namespace editor::views
