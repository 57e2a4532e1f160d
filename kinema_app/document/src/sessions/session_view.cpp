/*
 * Answers what the current document shows and has selected, and changes it. Lookups go from the
 * current session to its project, then to the composition in view by id, and give null or an empty
 * value when a step finds nothing. The pointers borrow from the session's project, so they should
 * not be kept across an edit or a close.
 */
#include "document/sessions/session_view.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "document/history/edit_history.hpp"
#include "document/history/live_selection.hpp"
#include "document/sessions/session_time.hpp"
#include "document/templates/template_fields.hpp"
#include "document/templates/template_origin.hpp"
#include "model/edit_access.hpp"
#include "platform/contains.hpp"

namespace document {

namespace {

bool is_template_field(const model::Layer& layer) {
    return std::holds_alternative<model::TextLayer>(layer.content) && has_template_field(layer);
}

}  // namespace

void set_selection(Documents& documents, DocumentHost& host, Selection selection) {
    DocumentSession* session = current_session(documents);
    if (session) {
        // Pruned against the current compositions before it is stored, as the caller's ids may be
        // out of date.
        Selection pruned = prune_selection(std::move(selection), current_project(*session).comps, session->comp_in_view);
        set_live_selection(*session, std::move(pruned));
        // Counts every call, even one that selects the same layers again.
        ++session->selection_replacements;
    }
    host.close_popups();
    if (const auto typed = host.text_editing_layer()) {
        // Text editing goes on only if the edited layer is still selected, so this test has to
        // follow the update above. Without a document it ends at once.
        if (!session || !platform::contains(session->selection.layers, *typed)) host.leave_text_editing();
    }
    host.notify();
}

Selection current_selection(const Documents& documents) {
    const DocumentSession* session = current_session(documents);
    // Hands out a copy, so the caller can change it without touching the session.
    return session ? clone_selection(session->selection) : Selection{};
}

std::vector<std::uint64_t> selected_layer_ids(const Documents& documents) {
    const DocumentSession* session = current_session(documents);
    return session ? session->selection.layers : std::vector<std::uint64_t>{};
}

const model::Project* current_project(const Documents& documents) {
    const DocumentSession* session = current_session(documents);
    return session ? &current_project(*session) : nullptr;
}

const model::Composition* comp_in_view(const Documents& documents) {
    const DocumentSession* session = current_session(documents);
    if (!session) return nullptr;
    const model::Comps& comps = current_project(*session).comps;
    const std::size_t c = model::position_of(comps, session->comp_in_view);
    return c == comps.size() ? nullptr : &comps[c];
}

const model::Layer* focused_layer(const Documents& documents) {
    const model::Composition* comp = comp_in_view(documents);
    if (!comp) return nullptr;
    // comp_in_view was not null, so a current session exists and needs no second test.
    const auto& ids = current_session(documents)->selection.layers;
    if (ids.empty()) return nullptr;
    // The first selected id has the focus. If it is not in this composition the result is null;
    // later ids are not tried.
    const std::size_t l = model::position_of(comp->layers, ids.front());
    return l == comp->layers.size() ? nullptr : &comp->layers[l];
}

void view_comp(Documents& documents, DocumentHost& host, std::uint64_t comp_id) {
    // Playback stops even when the id turns out to be unknown or already in view.
    stop_playback(documents, host);
    DocumentSession* session = current_session(documents);
    if (!session || session->comp_in_view == comp_id) return;
    const model::Comps& comps = current_project(*session).comps;
    if (model::position_of(comps, comp_id) == comps.size()) return;
    session->comp_in_view = comp_id;
    // The old selection names layers of the composition being left, so it is emptied along with
    // the switch.
    session->selection = {};
    ++session->view_revision;
    if (!platform::contains(session->comp_tabs, comp_id)) session->comp_tabs.push_back(comp_id);
    session->playhead = 0.0;
    session->timeline_fitted = false;
    host.clear_region_of_interest();
    host.leave_text_editing();
    host.clear_viewer_frame();
    host.clear_view_state();
    host.fit_viewer();
    host.notify();
}

void select_template_field(Documents& documents, DocumentHost& host) {
    const model::Composition* comp = comp_in_view(documents);
    if (!comp) return;
    const auto& layers = comp->layers;
    // Searches from the end, so the last matching layer wins: with matches at 0 and 2 of four
    // layers, `l` stops at 3 and layer 2 is selected. Reaching 0 means no match, and the selection
    // stays as it was.
    std::size_t l = layers.size();
    while (l > 0 && !is_template_field(layers[l - 1])) --l;
    if (l == 0) return;
    Selection alone;
    alone.layers = {layers[l - 1].id};
    set_selection(documents, host, std::move(alone));
    // Comes after set_selection, so a reveal request pending at that point is dropped as well.
    host.drop_reveal_request();
}

void advance_tour(Documents& documents, DocumentHost& host, std::string_view step) {
    const DocumentSession* session = current_session(documents);
    if (!session) return;
    // A document whose template origin has no tour is passed over silently.
    if (const auto tour = template_tour_id(session->template_origin)) host.advance_running_tour(*tour, step);
}

}  // namespace document
