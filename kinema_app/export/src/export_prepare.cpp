// The steps every format shares, kept apart from the dispatch, which needs every writer.
#include "export/export_document.hpp"

#include <algorithm>
#include <tuple>

#include "export/export_size.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "model/ui_strings.hpp"

namespace exports {

namespace {

ExportError error(std::string_view text) { return ExportError{std::string(text)}; }

// Only reads, so a composition without the blur is passed over before anything asks for write
// access to it.
bool has_dizore_blur(const model::Composition& comp) {
    return std::any_of(comp.layers.begin(), comp.layers.end(), [](const model::Layer& l) { return l.dizore_blur; });
}

// A copy in which no layer has dizore blur; only the records switched off are copied.
std::shared_ptr<const model::Project> without_dizore_blur(const model::Project& shared) {
    // The project handed in is const and may be shared with other holders, so the blur is switched
    // off in a clone.
    auto project = std::make_shared<model::Project>(model::clone_project(shared));
    for (std::size_t c = 0; c < project->comps.size(); ++c) {
        if (!has_dizore_blur(project->comps[c])) continue;
        model::Layers& layers = model::mut(project->comps, c).layers;
        for (std::size_t l = 0; l < layers.size(); ++l) {
            // Write access is asked for only where the flag is set, which leaves the other layers'
            // records uncopied.
            if (layers[l].dizore_blur) model::mut(layers, l).dizore_blur = false;
        }
    }
    return project;
}

}  // namespace

tl::expected<FormatExport, ExportError> prepare_export(std::shared_ptr<const model::Project> project,
                                                       std::optional<std::filesystem::path> document_folder,
                                                       const ExportSettings& settings, ExportProgress& progress) {
    // Has to come before the lookup: the composition found below is referred to by address and
    // must belong to the project that goes into the job.
    if (!settings.dizore_blur) project = without_dizore_blur(*project);
    const auto& comps = project->comps;
    const auto found = std::find_if(comps.begin(), comps.end(),
                                    [&](const model::Composition& c) { return c.id == settings.composition; });
    if (found == comps.end()) return tl::unexpected(error(model::ui_strings().text(model::UiRow::JobCompositionGone)));
    const model::Composition& comp = *found;

    double start = 0, end = comp.duration;
    // The work area replaces both ends of the range; without one the whole composition is
    // exported, even when the work area was asked for.
    if (settings.use_work_area && comp.work_area) std::tie(start, end) = *comp.work_area;
    // Written as a negated comparison so that a NaN at either end is refused as well as an empty
    // or reversed range.
    if (!(end > start)) return tl::unexpected(error(model::ui_strings().text(model::UiRow::NothingToExport)));

    const OutputSize size = export_output_size(settings.format, comp.width, comp.height, settings.scale);
    // `composition` points into the project. Moving the shared pointer does not move the project
    // itself, so the address stays good while the job holds it. `progress` is only borrowed and
    // must outlive the job.
    return FormatExport{
        .project = std::move(project),
        .composition = &comp,
        .document_folder = std::move(document_folder),
        .settings = settings,
        .start = start,
        .end = end,
        .width = size.width,
        .height = size.height,
        .progress = &progress,
    };
}

}  // namespace exports
