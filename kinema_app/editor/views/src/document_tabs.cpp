#include "editor/views/document_tabs.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/history/edit_history.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/document_tabs.hpp"
#include "model/edit_access.hpp"

namespace editor::views {

namespace tabs = ui::components::tabs;

namespace {

// The tab's dot: anything not saved at the current step, a never saved document too.
bool shows_modified(const document::DocumentSession& session) {
    return !session.saved_step || *session.saved_step != session.history.current;
}

// Runs `step` with the tab index on the editor, for as long as it lives.
template <typename Step>
ui::ValueHandler<std::size_t> on_tab(controller::WeakEditor weak, Step step) {
    return ui::value_handler<std::size_t>(
        [weak = std::move(weak), step = std::move(step)](std::size_t index, gui::Window&, gui::App& app) {
            controller::update_editor(app, weak, [&](Editor& e, EditorHost& host) { step(e, host, index); });
        });
}

}  // namespace

std::optional<tabs::TabStrip> document_tab_strip(const Editor& editor, const controller::WeakEditor& weak) {
    const auto& sessions = editor.documents.sessions;
    if (sessions.size() < 2) return std::nullopt;
    tabs::TabStrip strip("doc-tabs");
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        strip.tab(tabs::Tab("doc-" + std::to_string(i), sessions[i].name).modified(shows_modified(sessions[i])));
    }
    return std::move(strip)
        .selected(editor.documents.current.value_or(0))
        .on_select(on_tab(weak,
                          [](Editor& e, EditorHost& host, std::size_t i) {
                              document::activate_document(e.documents, host, i);
                          }))
        .on_close(on_tab(weak, commands::close_document_tab));
}

std::optional<tabs::TabStrip> comp_tab_strip(const Editor& editor, const controller::WeakEditor& weak) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session || session->comp_tabs.size() < 2) return std::nullopt;
    const model::Comps& comps = document::current_project(*session).comps;
    auto shown = std::make_shared<std::vector<std::uint64_t>>();
    tabs::TabStrip strip("comp-tabs");
    std::size_t selected = 0;
    for (const std::uint64_t id : session->comp_tabs) {
        const std::size_t at = model::position_of(comps, id);
        if (at == comps.size()) continue;
        if (id == session->comp_in_view) selected = shown->size();
        strip.tab(tabs::Tab("comp-" + std::to_string(shown->size()), comps[at].name));
        shown->push_back(id);
    }
    // Both handlers act on the tabs as shown; an index past them is ignored.
    const auto on_shown = [shown](auto step) {
        return [shown, step](Editor& e, EditorHost& host, std::size_t i) {
            if (i < shown->size()) step(e, host, (*shown)[i]);
        };
    };
    return std::move(strip)
        .selected(selected)
        .on_select(on_tab(weak, on_shown([](Editor& e, EditorHost& host, std::uint64_t comp) {
                              document::view_comp(e.documents, host, comp);
                          })))
        .on_close(on_tab(weak, on_shown(commands::close_comp_tab)));
}

}  // namespace editor::views
