/*
 * Brings the results of finished file imports into a document as one edit. add_import_results
 * parts the failures, which are logged and named in a message, from the items, which add_item puts
 * into the working copy in turn: a media file as an asset, another project by merging it. When
 * asked to, it also puts a layer for each item on the composition in view where one can be made,
 * and selects the new layers. A single refused item refuses the whole edit.
 */
#include "editor/commands/import_results.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "document/layer_builders.hpp"
#include "document/ops/comp_reaches.hpp"
#include "document/sessions/opening.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/free_ids.hpp"
#include "editor/commands/joined_names.hpp"
#include "editor/commands/layer_arrangement.hpp"
#include "editor/commands/project_import.hpp"
#include "model/edit_access.hpp"
#include "platform/log.hpp"
#include "platform/placeholders.hpp"

namespace editor::commands {

namespace {

constexpr std::string_view kLogTarget = "kinema_app::editor";

void log_failure(const importing::ImportFailure& failure) {
    using platform::log::Level;
    // Checked first so that the text is formatted only when it will be logged.
    if (platform::log::enabled(Level::Info, kLogTarget))
        platform::log::write(Level::Info, kLogTarget, fmt::format("a file could not be imported: {}", failure.text));
}

void show_filled(EditorHost& host, model::UiRow row, std::string_view key, std::string_view value) {
    host.show_toast(platform::fill_placeholders(ui_text(row), {{key, value}}));
}

// What the imported projects had that this app leaves out, each named once, in order.
void show_left_out(EditorHost& host, std::vector<std::string> left_out) {
    if (left_out.empty()) return;
    // unique drops only equal neighbours, so the names must be sorted first: b, a, b becomes a, b.
    std::sort(left_out.begin(), left_out.end());
    left_out.erase(std::unique(left_out.begin(), left_out.end()), left_out.end());
    show_filled(host, model::UiRow::LottieLeftOut, "what", joined_names(left_out));
}

// The asset of the project with the same linked file, or a new one appended; its id.
// Invalid when the project has no asset id left.
tl::expected<std::uint64_t, Refusal> asset_for(model::Project& copy, model::Asset asset) {
    // An embedded asset is not reused even when its path is equal, and an asset without a path
    // matches nothing and is appended.
    const auto same = std::find_if(copy.assets.begin(), copy.assets.end(), [&](const model::Asset& held) {
        return held.path && held.path == asset.path && !held.embedded;
    });
    if (same != copy.assets.end()) return same->id;
    const std::optional<std::uint64_t> id = next_free_id(copy.assets);
    if (!id) return tl::unexpected(Refusal::Invalid);
    asset.id = *id;
    copy.assets.push_back(std::move(asset));
    return *id;
}

// Puts `layer` on top of composition `comp_id`; answers its id, or Invalid when the
// composition has no layer id left.
tl::expected<std::optional<std::uint64_t>, Refusal> layer_on_top(model::Project& copy, std::uint64_t comp_id,
                                                                 model::Layer layer) {
    // The composition must exist, as the pointer is used unchecked; add_import_results has looked
    // for it before it sets `into`.
    const std::optional<std::uint64_t> id = add_on_top(*model::find_comp_mut(copy.comps, comp_id), std::move(layer));
    if (!id) return tl::unexpected(Refusal::Invalid);
    return id;
}

// The file's item added to the working copy; a layer for it when `into` names the
// composition in view. Answers the new layer's id, if any, or the refusal.
tl::expected<std::optional<std::uint64_t>, Refusal> add_item(model::Project& copy, importing::ImportResult item,
                                                             std::optional<std::uint64_t> into,
                                                             std::vector<std::string>& left_out) {
    if (auto* asset = std::get_if<model::Asset>(&item)) {
        const auto id = asset_for(copy, std::move(*asset));
        if (!id) return tl::unexpected(id.error());
        if (!into) return std::nullopt;
        const model::Composition& comp = copy.comps[model::position_of(copy.comps, *into)];
        // Looked up only after asset_for, whose push_back can move the assets and leave older
        // references dangling.
        const model::Asset& held = copy.assets[model::position_of(copy.assets, *id)];
        return layer_on_top(copy, *into, document::new_footage_layer(comp, held));
    }
    auto& imported = std::get<importing::ImportedProject>(item);
    left_out.insert(left_out.end(), imported.warnings.begin(), imported.warnings.end());
    // Read before the merge, which takes the imported project away.
    const std::optional<std::uint64_t> main = imported.project.main;
    const auto offsets = merge_imported_project(copy, std::move(imported.project));
    if (!offsets) return tl::unexpected(offsets.error());
    if (!into || !main) return std::nullopt;
    // The merge can renumber compositions, so the main one's id must be moved by the same offset
    // before it is looked up in the copy.
    std::uint64_t merged_main = *main;
    if (!shifted(merged_main, offsets->comps)) return std::nullopt;  // names no composition
    const std::size_t shown = model::position_of(copy.comps, merged_main);
    // The merged project stays in the copy even when no layer is made, which happens if its main
    // composition isn't there or comp_reaches finds that the two are linked.
    if (shown == copy.comps.size() || document::comp_reaches(copy.comps, *into, merged_main)) return std::nullopt;
    const model::Composition& comp = copy.comps[model::position_of(copy.comps, *into)];
    return layer_on_top(copy, *into, document::new_precomp_layer(comp, copy.comps[shown]));
}

}  // namespace

void add_import_results(Editor& editor, EditorHost& host, std::uint32_t session_number,
                        std::vector<ImportedFile> results, bool into_composition) {
    // Failed files are counted too, since their imports have also ended.
    if (!document::finish_imports(editor.documents, host, session_number, results.size())) return;
    std::vector<std::string> unread;
    std::vector<importing::ImportResult> items;
    for (ImportedFile& file : results) {
        if (const auto* failure = std::get_if<importing::ImportFailure>(&file.result)) {
            log_failure(*failure);
            unread.push_back(file.path.filename().string());
        } else {
            items.push_back(std::move(file.result));
        }
    }
    if (!items.empty()) {
        // Counts the files read, not the assets made: a file whose asset was already there still
        // counts.
        const std::size_t count = items.size();
        std::vector<std::string> left_out;
        const EditOutcome outcome =
            run_edit_in(editor, host, session_number, ui_text(model::UiRow::StepAddFiles),
                        [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                            std::optional<std::uint64_t> into;
                            if (into_composition) {
                                // Checked once before the first item, because add_item and
                                // layer_on_top use the composition without looking again.
                                if (!commands::comp_in_view(copy, session)) return refuse(Refusal::NoComp);
                                into = session.comp_in_view;
                            }
                            document::Selection selection;
                            std::vector<std::string> noted;
                            for (importing::ImportResult& item : items) {
                                // The items are moved from here, so the edit must not run a second
                                // time on the same list. Each new layer goes on top of those
                                // before it, so the last file ends up highest.
                                const auto added = add_item(copy, std::move(item), into, noted);
                                if (!added) return refuse(added.error());
                                if (*added) selection.layers.push_back(**added);
                            }
                            // Handed out only after the last item went in, so a refusal part way
                            // leaves the outer list empty.
                            left_out = std::move(noted);
                            // Without new layers, the present selection is kept instead of being
                            // cleared.
                            if (selection.layers.empty()) return live_selection(editor);
                            return selection;
                        });
        if (outcome == EditOutcome::Done) {
            show_filled(host, model::UiRow::FilesAdded, "n", std::to_string(count));
            show_left_out(host, std::move(left_out));
        }
    }
    // Stands outside the edit, so unread files are named even when the edit was refused or there
    // was nothing to add.
    if (!unread.empty()) show_filled(host, model::UiRow::FilesNotRead, "names", joined_names(unread));
}

}  // namespace editor::commands
