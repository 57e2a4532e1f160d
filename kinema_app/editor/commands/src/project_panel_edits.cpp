/*
 * Carries out the project panel's actions on compositions and files: viewing, adding as a layer,
 * duplicating, deleting, replacing and removing. Deleting a composition or removing a file also
 * takes out the layers that show it, in every composition, so no layer is left pointing at
 * something gone. Replacing a file is the one action that spans time: it asks for a path, reads
 * the file in the background and then applies the result to the session it began in.
 */
#include "editor/commands/project_panel_edits.hpp"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "document/layer_builders.hpp"
#include "document/ops/comp_reaches.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/free_ids.hpp"
#include "editor/commands/layer_arrangement.hpp"
#include "editor/commands/relink_results.hpp"
#include "editor/commands/removed_layers.hpp"
#include "import/import_file.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "platform/placeholders.hpp"

namespace editor::commands {

namespace {

using LayerTest = std::function<bool(const model::Layer&)>;

bool shows_comp(const model::Layer& layer, std::uint64_t comp) {
    const auto* precomp = std::get_if<model::content::Precomp>(&layer.content);
    return precomp && precomp->comp == comp;
}

bool uses_asset(const model::Layer& layer, std::uint64_t asset) {
    if (const auto* image = std::get_if<model::content::Image>(&layer.content)) return image->asset == asset;
    if (const auto* video = std::get_if<model::content::Video>(&layer.content)) return video->asset == asset;
    if (const auto* audio = std::get_if<model::content::Audio>(&layer.content)) return audio->asset == asset;
    return false;
}

// Removes the layers `gone` picks from every composition, writing only those that hold one.
void remove_layers_everywhere(model::Comps& comps, const LayerTest& gone) {
    for (std::size_t c = 0; c < comps.size(); ++c) {
        const model::Layers& layers = comps[c].layers;
        // The const scan comes first, so model::mut is called only for compositions that will
        // really change.
        if (std::any_of(layers.begin(), layers.end(), gone)) (void)remove_layers(model::mut(comps, c), gone);
    }
}

// The asset read from the picked file, or none when it holds no picture, video or sound.
std::optional<model::Asset> read_replacement(const std::filesystem::path& path) {
    importing::ImportResult read = importing::import_file_task(path);
    // Any result other than an asset counts as no replacement.
    if (auto* asset = std::get_if<model::Asset>(&read)) return std::move(*asset);
    return std::nullopt;
}

}  // namespace

void view_comp(Editor& editor, EditorHost& host, std::uint64_t comp) {
    document::view_comp(editor.documents, host, comp);
}

void add_composition_layer(Editor& editor, EditorHost& host, std::uint64_t comp) {
    const document::DocumentSession* live = current_session(editor);
    if (!live) return;
    // Checked before the edit starts: a composition that ended up inside itself, directly or
    // through others, could not be drawn to an end. The user gets the loop message and no edit is
    // run.
    if (document::comp_reaches(document::current_project(*live).comps, live->comp_in_view, comp)) {
        host.show_toast(std::string(animation::refusal_text(Refusal::Loop)));
        return;
    }
    (void)run_edit(editor, host, ui_text(model::UiRow::StepAddLayer),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       // Kept as an index and not as a reference, since comp_in_view may hand out
                       // write access to the same list afterwards.
                       const std::size_t shown = model::position_of(copy.comps, comp);
                       model::Composition* target = comp_in_view(copy, session);
                       if (shown == copy.comps.size() || !target) return refuse(Refusal::NoComp);
                       return only_added_layer(
                           add_on_top(*target, document::new_precomp_layer(*target, copy.comps[shown])));
                   });
}

void duplicate_composition(Editor& editor, EditorHost& host, std::uint64_t comp) {
    (void)run_edit(editor, host, ui_text(model::UiRow::StepDuplicateComposition),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       const std::size_t at = model::position_of(copy.comps, comp);
                       if (at == copy.comps.size()) return refuse(Refusal::NoComp);
                       // Only the composition needs a new id. Its layers keep theirs, because
                       // layer ids are looked up within one composition.
                       const std::optional<std::uint64_t> id = next_free_id(copy.comps);
                       if (!id) return refuse(Refusal::Invalid);
                       model::Composition duplicate = model::clone_comp(copy.comps[at]);
                       duplicate.id = *id;
                       duplicate.name = platform::fill_placeholders(ui_text(model::UiRow::CompositionCopy),
                                                                    {{"name", copy.comps[at].name}});
                       // Comes after the last read of `copy.comps[at]`, as growing the list may
                       // move its entries. The duplicate goes to the end, and no layer shows it
                       // yet.
                       copy.comps.push_back(std::move(duplicate));
                       return document::clone_selection(session.selection);
                   });
}

void delete_composition(Editor& editor, EditorHost& host, std::uint64_t comp) {
    (void)run_edit(editor, host, ui_text(model::UiRow::StepDeleteComposition),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       model::Comps& comps = copy.comps;
                       // A project keeps at least one composition, which also means that
                       // `comps[0]` exists further down.
                       if (comps.size() < 2) return refuse(Refusal::Invalid);
                       if (model::position_of(comps, comp) == comps.size()) return refuse(Refusal::NoComp);
                       model::erase_where(comps, [&](const model::Composition& c) { return c.id == comp; });
                       // Runs after the erase, so only the remaining compositions are searched for
                       // layers that showed the deleted one.
                       remove_layers_everywhere(comps,
                                                [&](const model::Layer& layer) { return shows_comp(layer, comp); });
                       // Deleting the main composition passes that role to the first one left: of
                       // two, deleting the first makes the second main.
                       if (copy.main == comp) copy.main = comps[0].id;
                       return document::clone_selection(session.selection);
                   });
}

void prompt_replace_file(Editor& editor, EditorHost& host, std::uint64_t asset) {
    const document::DocumentSession* session = current_session(editor);
    if (!session) return;
    // The answer arrives later, when the session may have closed, so its number is kept instead of
    // a pointer to it.
    const std::uint32_t number = session->session_number;
    host.ask_open_paths({.files = true,
                         .folders = false,
                         .several = false,
                         .prompt = std::string(ui_text(model::UiRow::StepReplaceFile))},
                        [number, asset](Editor& later, EditorHost& answered, std::vector<std::filesystem::path> paths) {
                            if (paths.empty()) return;
                            // `later` and `answered` are captured by reference through both steps,
                            // so the editor and host have to outlive the background job.
                            answered.run_in_background([&later, &answered, number, asset,
                                                        path = std::move(paths.front())]() -> std::function<void()> {
                                // The capture list calls read_replacement, so the file is read
                                // while the background job runs. Only apply_replaced_file waits
                                // until the returned function is called. That function moves the
                                // replacement out and is good for one call.
                                return
                                    [&later, &answered, number, asset, replacement = read_replacement(path)]() mutable {
                                        apply_replaced_file(later, answered, number, std::move(replacement), asset);
                                    };
                            });
                        });
}

void remove_file(Editor& editor, EditorHost& host, std::uint64_t asset) {
    (void)run_edit(editor, host, ui_text(model::UiRow::StepRemoveFile),
                   [&](model::Project& copy, const document::DocumentSession& session) -> Change {
                       // Tested first, so a file that is already gone gives a refusal and not an
                       // empty edit.
                       if (model::position_of(copy.assets, asset) == copy.assets.size())
                           return refuse(Refusal::Nothing);
                       std::erase_if(copy.assets, [&](const model::Asset& a) { return a.id == asset; });
                       // Layers that showed the file go with it, in every composition and not just
                       // the one in view.
                       remove_layers_everywhere(copy.comps,
                                                [&](const model::Layer& layer) { return uses_asset(layer, asset); });
                       return document::clone_selection(session.selection);
                   });
}

}  // namespace editor::commands
