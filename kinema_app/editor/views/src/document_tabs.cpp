/*
 * Builds the two tab strips, one for open documents and one for the compositions opened as tabs in
 * the current document. Tabs report clicks by position, which may be out of date by then, so each
 * strip shares a list with its handlers that maps the drawn position to a lasting number or id.
 */
#include "editor/views/document_tabs.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/history/document_session.hpp"
#include "document/history/edit_history.hpp"
#include "document/sessions/documents.hpp"
#include "document/sessions/session_list.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/document_tabs.hpp"
#include "editor/controller/window_callbacks.hpp"
#include "model/edit_access.hpp"

namespace editor::views {

namespace tabs = ui::components::tabs;

std::optional<tabs::TabStrip> document_tab_strip(const Editor& editor, const controller::WeakEditor& weak) {
    const auto& sessions = editor.documents.sessions;
    // A single document needs no strip.
    if (sessions.size() < 2) return std::nullopt;
    tabs::TabStrip strip("doc-tabs");
    // Shared by the select and close handlers, which outlive this call.
    auto numbers = std::make_shared<std::vector<std::uint32_t>>();
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const document::DocumentSession& session = sessions[i];
        // The dot asks what closing asks: discarded changes count as none.
        strip.tab(tabs::Tab("doc-" + std::to_string(i), session.name).modified(!document::is_unchanged(session)));
        numbers->push_back(session.session_number);
    }
    // Both handlers act on the document the tab showed, wherever it is now; a closed one is
    // ignored.
    const auto on_document = [numbers](auto step) {
        return [numbers, step](Editor& e, EditorHost& host, std::size_t i) {
            if (i >= numbers->size()) return;
            // With documents 4, 7 and 9 drawn, tab 1 means number 7; if 4 has closed since, the
            // lookup finds 7 at index 0 and the step acts there.
            if (const auto at = document::session_index(e.documents, (*numbers)[i])) step(e, host, *at);
        };
    };
    return std::move(strip)
        .selected(editor.documents.current.value_or(0))
        .on_select(controller::run_on_editor_with<std::size_t>(
            weak, on_document([](Editor& e, EditorHost& host, std::size_t i) {
                document::activate_document(e.documents, host, i);
            })))
        .on_close(controller::run_on_editor_with<std::size_t>(weak, on_document(commands::close_document_tab)));
}

std::optional<tabs::TabStrip> comp_tab_strip(const Editor& editor, const controller::WeakEditor& weak) {
    const document::DocumentSession* session = document::current_session(editor.documents);
    if (!session || session->comp_tabs.size() < 2) return std::nullopt;
    const model::Comps& comps = document::current_project(*session).comps;
    // Holds the ids of the tabs really drawn, which can be fewer than comp_tabs.
    auto shown = std::make_shared<std::vector<std::uint64_t>>();
    tabs::TabStrip strip("comp-tabs");
    // Stays at the first tab when the composition in view has none.
    std::size_t selected = 0;
    for (const std::uint64_t id : session->comp_tabs) {
        const std::size_t at = model::position_of(comps, id);
        // position_of answers the size when the id is not found; such a tab is skipped.
        if (at == comps.size()) continue;
        // Counts drawn tabs, so it must be read before the push below. For tabs {5, 8, 9} with 8
        // gone and 9 in view, it is 1, not 2.
        if (id == session->comp_in_view) selected = shown->size();
        strip.tab(tabs::Tab("comp-" + std::to_string(shown->size()), comps[at].name));
        shown->push_back(id);
    }
    // Both handlers act on the tabs as shown, and only while their document is still the
    // current one (ids repeat across documents); an index past them is ignored.
    const auto on_shown = [shown, number = session->session_number](auto step) {
        return [shown, number, step](Editor& e, EditorHost& host, std::size_t i) {
            // The session is fetched anew and compared by number, so no pointer from drawing time
            // is kept.
            const document::DocumentSession* live = document::current_session(e.documents);
            if (!live || live->session_number != number || i >= shown->size()) return;
            step(e, host, (*shown)[i]);
        };
    };
    return std::move(strip)
        .selected(selected)
        .on_select(controller::run_on_editor_with<std::size_t>(
            weak, on_shown([](Editor& e, EditorHost& host, std::uint64_t comp) {
                document::view_comp(e.documents, host, comp);
            })))
        .on_close(controller::run_on_editor_with<std::size_t>(weak, on_shown(commands::close_comp_tab)));
}

}  // namespace editor::views
