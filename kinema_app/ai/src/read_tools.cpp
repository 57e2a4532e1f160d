/*
 * Answers the tools that only look: open projects, compositions and layers. Each works from a
 * `DocumentSnapshot` taken beforehand and returns a short sentence together with JSON data built
 * by the listing functions. Listing needs a project and fails without one, whereas `app_status`
 * also answers when nothing is open.
 */
#include "ai/read_tools.hpp"

#include <cstdint>

#include <fmt/format.h>

#include "ai/listings.hpp"
#include "editor/commands/assistant_messages.hpp"
#include "model/edit_access.hpp"

namespace ai {

namespace json = platform::json;

namespace {

// Compares steps rather than keeping a flag, so a history that comes back to the saved step counts
// as saved again.
bool unsaved(const document::DocumentSession& session) { return session.saved_step != session.history.current; }

json::Value current_comp(const DocumentSnapshot& snapshot) {
    // With no composition in view, `current` is null as a whole instead of an object with empty
    // fields.
    if (!snapshot.comp) return {};
    const model::Composition& comp = *snapshot.comp;
    json::Value current = json::Value::object(10);
    current["project"] = snapshot.document_name;
    current["composition"] = comp.name;
    current["id"] = comp.id;
    add_comp_measures(current, comp);
    current["playhead"] = rounded(snapshot.playhead);
    current["missing_files"] = static_cast<std::uint64_t>(snapshot.missing_files);
    return current;
}

// Puts the rows under a named key, so that the data is an object such as `{"layers": [...]}` and
// not a bare array.
bridge::ToolResult answer(std::string text, std::string_view key, json::Value rows) {
    json::Value data = json::Value::object(1);
    data[key] = std::move(rows);
    return bridge::ToolOutput{std::move(text), std::move(data), std::nullopt};
}

}  // namespace

bridge::ToolResult app_status(const editor::Editor& editor, const DocumentSnapshot& snapshot) {
    const std::vector<document::DocumentSession>& sessions = editor.documents.sessions;
    json::Value projects = json::Value::array(sessions.size());
    for (const document::DocumentSession& session : sessions) {
        json::Value project = json::Value::object(2);
        project["name"] = session.name;
        project["unsaved"] = unsaved(session);
        (void)projects.push_back(std::move(project));
    }
    json::Value data = json::Value::object(2);
    data["projects"] = std::move(projects);
    data["current"] = current_comp(snapshot);
    return bridge::ToolOutput{fmt::format("{} projects open.", sessions.size()), std::move(data), std::nullopt};
}

bridge::ToolResult list_comps(const DocumentSnapshot& snapshot) {
    if (!snapshot.project) return tl::unexpected(no_document_error());
    const model::Comps& comps = snapshot.project->comps;
    return answer(fmt::format("{} compositions.", comps.size()), "compositions", list_comps_listing(comps));
}

bridge::ToolResult list_layers(const LayersArgs& args, const DocumentSnapshot& snapshot) {
    if (!snapshot.project) return tl::unexpected(no_document_error());
    const model::Composition* comp = snapshot.comp;
    // An id in the arguments takes precedence over the composition in view, and an unknown id is
    // refused instead of falling back to that one.
    if (args.comp) {
        const model::Comps& comps = snapshot.project->comps;
        const std::size_t c = model::position_of(comps, *args.comp);
        // `position_of` tells that nothing was found by returning the size, which must be ruled
        // out before `comps[c]`.
        if (c == comps.size()) return tl::unexpected(editor::commands::no_comp_message());
        comp = &comps[c];
    }
    // Reached with null only when no id was given and no composition is in view.
    if (!comp) return tl::unexpected(no_document_error());
    json::Value rows = list_layers_listing(comp->layers, kMaxLayerRows);
    // Taken before the call because the order in which arguments are evaluated is not fixed, and
    // `rows` is moved from there. It counts the rows listed, which `kMaxLayerRows` caps.
    const std::size_t count = rows.size();
    return answer(fmt::format("{} layers.", count), "layers", std::move(rows));
}

}  // namespace ai
