/*
 * Toggles the session's reveal filter together with its set of unfolded (composition, layer) rows,
 * then notifies the host. The reveal command works on the selected layers, or on the whole
 * composition when none is selected, and repeating it with the same filter undoes it. toggle_fold
 * flips a single row and leaves the filter alone.
 */
#include "editor/commands/property_reveal.hpp"

#include <algorithm>
#include <vector>

#include "document/sessions/session_view.hpp"
#include "editor/commands/panel_tabs.hpp"

namespace editor::commands {

namespace {

// The selected layers, or every layer of the composition in view without any.
std::vector<std::uint64_t> reveal_targets(const Editor& editor, const document::DocumentSession& session) {
    if (!session.selection.layers.empty()) return session.selection.layers;
    std::vector<std::uint64_t> ids;
    if (const model::Composition* comp = document::comp_in_view(editor.documents)) {
        for (const model::Layer& layer : comp->layers) ids.push_back(layer.id);
    }
    return ids;
}

}  // namespace

void toggle_property_reveal(Editor& editor, EditorHost& host, const document::PropertyReveal& reveal) {
    document::DocumentSession* session = current_session(editor);
    if (!session) return;
    const std::uint64_t comp = session->comp_in_view;
    const std::vector<std::uint64_t> targets = reveal_targets(editor, *session);
    auto& unfolded = session->unfolded_rows;
    // all_of is true for an empty list, so without targets the filter alone decides the toggle.
    const bool all_unfolded = std::all_of(targets.begin(), targets.end(),
                                          [&](std::uint64_t id) { return unfolded.contains({comp, id}); });
    // Folding needs the same filter and every target open. If one of three layers is folded, the
    // call opens that one and keeps the filter.
    const bool fold = session->reveal == reveal && all_unfolded;
    session->reveal = fold ? document::PropertyReveal{} : reveal;
    for (const std::uint64_t id : targets) {
        if (fold) unfolded.erase({comp, id});
        else unfolded.insert({comp, id});
    }
    host.notify();
}

void reveal_effects(Editor& editor, EditorHost& host) {
    editor.left_tab = kEffectListTab;
    editor.inspector_tab = kEffectsTab;
    toggle_property_reveal(editor, host, {document::PropertyReveal::Kind::Effects, {}});
}

void toggle_fold(Editor& editor, EditorHost& host, std::uint64_t comp, std::uint64_t layer) {
    if (document::DocumentSession* session = current_session(editor)) {
        const document::CompLayer row{comp, layer};
        // erase returns the number of rows removed, so 0 means the row was folded and has to be
        // inserted.
        if (!session->unfolded_rows.erase(row)) session->unfolded_rows.insert(row);
    }
    host.notify();
}

}  // namespace editor::commands
