/*
 * Builds the AI Connect page from the application's session: a group with the switch and the
 * connection's state, a group with a row per assistant and its setup buttons, and a group for
 * copying the settings. Without a session the page is empty. Drawing reads the session, except
 * that the assistants' statuses are fetched inside an update of it. The buttons capture the
 * session's handle and not its values, so a click works on the state of that moment rather than on
 * the one drawn.
 */
#include "shell/settings/ai_connect_section.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "gui/element/div.hpp"
#include "shell/ai/ai_text.hpp"
#include "shell/ai/session.hpp"
#include "shell/ai/setup_actions.hpp"
#include "shell/settings/preference_controls.hpp"
#include "shell/settings/settings_row.hpp"
#include "ui/components/button.hpp"

namespace shell::settings {

namespace {

using ai::ai_text;
using bridge::AssistantKind;
using bridge::RegistrationStatus;
using ui::components::button::Button;
using ui::components::button::ButtonVariant;

// A row takes a control in any case, so rows that only show text pass an empty div.
gui::AnyElement no_control() { return gui::AnyElement(gui::div()); }

// Each name once, in the order first seen.
std::string client_names(const ai::Session& session) {
    // A list searched from the start, not a set, because the order of first appearance is kept.
    // Two connections named "A" with one named "B" between them give "A, B".
    std::vector<std::string_view> seen;
    std::string names;
    for (const auto& [connection, name] : session.clients) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
        if (!names.empty()) names += ", ";
        names += name;
    }
    return names;
}

// The server is asked about first: while there is one, start_failed plays no part and the line
// depends only on whether clients are connected. Without one, a failed start is told apart from
// being switched off.
std::string state_line(const ai::Session& session) {
    if (session.server) {
        return session.clients.empty() ? ai_text(AiConnectText::StateWaiting)
                                       : ai_text(AiConnectText::StateConnected, {{"clients", client_names(session)}});
    }
    return ai_text(session.start_failed ? AiConnectText::StateFailed : AiConnectText::StateOff);
}

gui::AnyElement connect_group(const gui::Entity<ai::Session>& entity, const ai::Session& session, gui::App& app) {
    std::vector<gui::AnyElement> rows;
    rows.push_back(settings_note(app, ai_text(AiConnectText::Introduction)));
    // The switch shows whether a server exists, not what the user last chose. After a failed start
    // it therefore stands at off, and the state row below tells the failure.
    rows.push_back(settings_row(app, ai_text(AiConnectText::SwitchTitle), ai_text(AiConnectText::SwitchNote),
                                preference_switch("ai-connect-session", session.server != nullptr,
                                                  [](bool on, gui::App& a) { ai::set_ai_connect(on, a); })));
    rows.push_back(settings_row(app, state_line(session), std::nullopt, no_control()));
    // Both conditions are needed: a permission still set after the server has gone shows no row.
    if (session.server && session.allowed_for_session) {
        rows.push_back(settings_row(app, ai_text(AiConnectText::PermissionSession), std::nullopt,
                                    gui::AnyElement(Button("ai-ask-again", ai_text(AiConnectText::AskEveryTime))
                                                        .on_click(ui::handler([entity](gui::Window&, gui::App& a) {
                                                            ai::ask_every_time(entity, a);
                                                        })))));
    }
    return settings_group(app, "ai-connect", std::move(rows));
}

// The flag `add` is handed to the setup action and is also part of the id. A row with both Remove
// and Update thus gets two different ids, such as "ai-setup-claude-false" and
// "ai-setup-claude-true". Set up and Update both pass true and differ only in their label.
gui::AnyElement setup_button(const gui::Entity<ai::Session>& entity, AssistantKind kind, AiConnectText label, bool add,
                             bool emphasised) {
    // Any kind but ClaudeDesktop gets the second word, so a further kind needs a word of its own
    // here to keep the ids apart.
    const char* word = kind == AssistantKind::ClaudeDesktop ? "claude" : "codex";
    return gui::AnyElement(Button(std::string("ai-setup-") + word + (add ? "-true" : "-false"), ai_text(label))
                               .variant(emphasised ? ButtonVariant::Primary : ButtonVariant::Secondary)
                               .on_click(ui::handler([entity, kind, add](gui::Window&, gui::App& a) {
                                   // The action runs inside an update because it needs the session
                                   // to change and the context that belongs to it.
                                   a.update(entity, [&](ai::Session& s, gui::Context<ai::Session>& cx) {
                                       ai::run_setup_action(s, cx, kind, add);
                                   });
                               })));
}

AiConnectText status_text(RegistrationStatus::Value status) {
    switch (status) {
        case RegistrationStatus::NotFound: return AiConnectText::StatusNotFound;
        case RegistrationStatus::NotSetUp: return AiConnectText::StatusNotSetUp;
        case RegistrationStatus::SetUp: return AiConnectText::StatusSetUp;
        case RegistrationStatus::SetUpElsewhere: return AiConnectText::StatusSetUpElsewhere;
        case RegistrationStatus::Unreadable: return AiConnectText::StatusUnreadable;
    }
    // Reached only by a value outside the listed ones, which is then shown as unreadable. The
    // switch has no default, so compilers that check enum switches can point out a status added
    // later.
    return AiConnectText::StatusUnreadable;
}

// Chooses the buttons by status. `refused` holds back those that add an entry, while Remove stays:
// an assistant set up elsewhere offers Remove and Update, but Remove alone when refused.
gui::AnyElement assistant_row(const gui::Entity<ai::Session>& entity, const ai::AssistantStatusRow& row, bool refused,
                              gui::App& app) {
    gui::Div buttons = gui::div().flex_row().items_center().gap(8);
    switch (row.status.value) {
        case RegistrationStatus::NotFound:
        case RegistrationStatus::NotSetUp:
            if (!refused) buttons.child(setup_button(entity, row.kind, AiConnectText::SetUp, true, true));
            break;
        case RegistrationStatus::SetUp:
            buttons.child(setup_button(entity, row.kind, AiConnectText::Remove, false, false));
            break;
        case RegistrationStatus::SetUpElsewhere:
            buttons.child(setup_button(entity, row.kind, AiConnectText::Remove, false, false));
            if (!refused) buttons.child(setup_button(entity, row.kind, AiConnectText::Update, true, true));
            break;
        // No button is offered here; the empty container still fills the row's control.
        case RegistrationStatus::Unreadable: break;
    }
    return settings_row(app, ai::assistant_name(row.kind), ai_text(status_text(row.status.value)),
                        gui::AnyElement(std::move(buttons)));
}

gui::AnyElement assistants_group(const gui::Entity<ai::Session>& entity, const std::optional<std::string>& notice,
                                 gui::App& app) {
    std::vector<ai::AssistantStatusRow> statuses;
    bool refused = false;
    // Statuses and flag are taken in the same update, the flag after the call, so the rows below
    // are drawn from one pass over the session.
    app.update(entity, [&](ai::Session& s, gui::Context<ai::Session>&) {
        statuses = ai::assistant_statuses(s, app);
        refused = s.status_cache.temporary_place;
    });
    std::vector<gui::AnyElement> rows;
    rows.push_back(settings_row(app, ai_text(AiConnectText::AssistantsHeading), ai_text(AiConnectText::AssistantsNote),
                                no_control()));
    // Stands above the assistants' rows, where it accounts for the missing Set up and Update
    // buttons.
    if (refused) rows.push_back(settings_note(app, ai_text(AiConnectText::TemporaryPlace)));
    for (const ai::AssistantStatusRow& row : statuses) rows.push_back(assistant_row(entity, row, refused, app));
    // The session's notice, when there is one, closes the group beneath the assistants.
    if (notice) rows.push_back(settings_note(app, *notice));
    return settings_group(app, "ai-assistants", std::move(rows));
}

// Uses nothing of the session while it is drawn, so it looks the same with the server on or off.
// The copying is left entirely to the click.
gui::AnyElement copy_group(const gui::Entity<ai::Session>& entity, gui::App& app) {
    std::vector<gui::AnyElement> rows;
    rows.push_back(settings_row(
        app, ai_text(AiConnectText::OtherAssistants), ai_text(AiConnectText::OtherAssistantsNote),
        gui::AnyElement(
            Button("ai-copy-settings", ai_text(AiConnectText::CopySettings))
                .icon("copy")
                .on_click(ui::handler([entity](gui::Window&, gui::App& a) { ai::copy_setup_text(entity, a); })))));
    return settings_group(app, "ai-other", std::move(rows));
}

}  // namespace

std::vector<gui::AnyElement> ai_connect_section(gui::App& app) {
    const auto entity = ai::find_session(app);
    // The session is only looked up; with none, the caller gets no blocks at all instead of
    // disabled controls.
    if (!entity) return {};
    std::vector<gui::AnyElement> blocks;
    const ai::Session& session = app.read(*entity);
    blocks.push_back(connect_group(*entity, session, app));
    blocks.push_back(assistants_group(*entity, session.setup_notice, app));
    blocks.push_back(copy_group(*entity, app));
    return blocks;
}

}  // namespace shell::settings
