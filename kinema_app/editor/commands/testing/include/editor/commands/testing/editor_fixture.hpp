#pragma once
// An editor with one open document, a recording host, and what the command tests read
// back: the project of the current step, its layers, the undo steps and the toasts.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/history/edit_history.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"
#include "editor/editor.hpp"
#include "eval_fixtures.hpp"
#include "model/edit_access.hpp"
#include "model/project.hpp"

namespace editor::testing {

using render::testing::comp;
using render::testing::layer_of;
using render::testing::solid_layer;

// A project whose main composition is the first one.
inline model::Project project_of(std::vector<model::Composition> comps) {
    model::Project project;
    if (!comps.empty()) project.main = comps.front().id;
    project.comps = std::move(comps);
    return project;
}

// Composition 1 (1920 x 1080, 30 fps, 10 s) holding these layers, back to front.
inline model::Project project_with(std::vector<model::Layer> layers) {
    model::Composition c = comp(1);
    for (model::Layer& layer : layers) c.layers.push_back(std::move(layer));
    return project_of({std::move(c)});
}

// A movie file embedded in the project, so never missing; `seconds` long when known.
inline model::Asset movie_asset(std::uint64_t id, std::optional<double> seconds = std::nullopt) {
    model::Asset asset;
    asset.id = id;
    asset.name = "clip.mp4";
    asset.kind = model::AssetKind::Video;
    asset.embedded = model::Embedded{"video/mp4"};
    asset.duration = seconds;
    return asset;
}

// A layer showing the movie file `asset`.
inline model::Layer movie_layer(std::uint64_t id, std::uint64_t asset) {
    return layer_of(id, model::content::Video{asset});
}

// The layer, locked.
inline model::Layer locked(model::Layer layer) {
    layer.locked = true;
    return layer;
}

// The layer, named `name`.
inline model::Layer named(model::Layer layer, std::string name) {
    layer.name = std::move(name);
    return layer;
}

// The layer from `in` to `out` on the composition's timeline, its own time starting at `start`.
inline model::Layer spanning(model::Layer layer, double in, double out, double start = 0) {
    layer.in_point = in;
    layer.out_point = out;
    layer.start = start;
    return layer;
}

// The layer placed at (x, y), scaled by s.
inline model::Layer placed(model::Layer layer, double x, double y, double s = 1) {
    layer.transform.position.value = animation::Vec3{x, y, 0};
    layer.transform.scale.value = animation::Vec3{s, s, 1};
    return layer;
}

// A drawn box of `layer`, 100 x 100 in its own units, placed by (a 0 0 d e f).
inline render::LayerOutline box_of(std::uint64_t layer, double a = 1, double d = 1, double e = 0, double f = 0) {
    return {0, 0, 100, 100, a, 0, 0, d, e, f, layer};
}

// A drawn box of `layer`, `w` x `h` in its own units, moved to (x, y) and scaled by `s`.
inline render::LayerOutline box_at(std::uint64_t layer, double x, double y, double w = 100, double h = 100,
                                   double s = 1) {
    return {0, 0, w, h, s, 0, 0, s, x, y, layer};
}

// A drawn box of `layer` whose content lies from (x0, y0), `w` x `h` in its own units, as a
// shape's or a text's does, moved to (x, y) and scaled by `s`.
inline render::LayerOutline content_box_at(std::uint64_t layer, double x0, double y0, double w, double h, double x = 0,
                                           double y = 0, double s = 1) {
    return {x0, y0, w, h, s, 0, 0, s, x, y, layer};
}

// Names a parameterised case by its table row's `name`.
template <class Row>
std::string case_name(const ::testing::TestParamInfo<Row>& row) {
    return row.param.name;
}

struct EditorFixture : ::testing::Test {
    EditorFixture() { host.editor = &editor; }

    // Opens `project` as the current document, composition in view its main one.
    void open(model::Project project) {
        document::DocumentSession session =
            document::new_document_session(std::make_shared<const model::Project>(std::move(project)));
        document::add_document(editor.documents, host, std::move(session), 255);
    }

    document::DocumentSession& session() { return *current_session(editor); }
    const model::Project& project() { return document::current_project(session()); }
    const model::Composition& comp_in_view() {
        const model::Project& p = project();
        return p.comps[model::position_of(p.comps, session().comp_in_view)];
    }
    // The layer ids of the composition in view, back to front.
    std::vector<std::uint64_t> layer_ids() {
        std::vector<std::uint64_t> ids;
        for (const model::Layer& layer : comp_in_view().layers) ids.push_back(layer.id);
        return ids;
    }
    const model::Layer& layer(std::uint64_t id) {
        const model::Composition& c = comp_in_view();
        return c.layers[model::position_of(c.layers, id)];
    }
    void select(std::vector<std::uint64_t> ids) {
        session().selection = document::Selection{};
        session().selection.layers = std::move(ids);
    }
    // Undo steps after the one the document opened with.
    std::size_t steps() { return session().history.steps.size() - 1; }
    std::string_view last_label() { return session().history.steps.back().label.text(); }
    const std::vector<std::string>& toasts() { return host.toasts(); }
    // Adds a drawn layer box, drawn for the composition in view.
    void add_drawn_box(render::LayerOutline outline) {
        editor.layer_boxes.push_back(outline);
        editor.layer_boxes_of = current_view(editor).value_or(CompView{});
    }

    Editor editor;
    FakeEditorHost host;
};

}  // namespace editor::testing
