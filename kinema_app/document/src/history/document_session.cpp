/*
 * Sets up a session around a project, with that project as step 0 of its history, and answers
 * which composition to show and whether there are unsaved changes. The size estimate defined here
 * is installed in the history, whose memory budget is measured with it.
 */
#include "document/history/document_session.hpp"

#include <utility>

#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"

namespace document {

std::uint64_t default_comp_in_view(const model::Project& project) {
    const auto& comps = project.comps;
    // A main id that no longer names a composition falls through to the first one.
    if (project.main && model::position_of(comps, *project.main) < comps.size()) return *project.main;
    return comps.empty() ? 1 : comps.front().id;
}

std::uint64_t estimate_step_size(const model::Project& project) {
    // Two compositions with 3 and 5 layers count 4096 + 16000 = 20096; an embedded asset of 8000
    // bytes adds 1000.
    std::uint64_t size = 4096;
    for (const model::Composition& comp : project.comps) size += 2000 * std::uint64_t{comp.layers.size()};
    for (const model::Asset& asset : project.assets) {
        if (asset.embedded && asset.embedded->data) size += asset.embedded->data->size() / 8;
    }
    return size;
}

bool is_unchanged(const DocumentSession& session) {
    return session.saved_step == session.history.current ||
           session.discarded_revision == session.content_revision;
}

DocumentSession new_document_session(std::shared_ptr<const model::Project> project,
                                     std::optional<std::filesystem::path> path, std::string name,
                                     SessionPackageData package_data) {
    DocumentSession session;
    session.path = std::move(path);
    session.name = std::move(name);
    session.package_data = std::make_shared<const SessionPackageData>(std::move(package_data));
    // Read before the project pointer is moved into step 0 below.
    session.comp_in_view = default_comp_in_view(*project);
    session.comp_tabs = {session.comp_in_view};
    session.history.estimate_size = [](const model::Project& p, const model::Project&) {
        return estimate_step_size(p);
    };
    session.history.steps.push_back(HistoryStep{
        {}, {}, std::move(project), StepLabel::fixed(model::ui_strings().text(model::UiRow::OpenedStep)), 0});
    return session;
}

}  // namespace document
