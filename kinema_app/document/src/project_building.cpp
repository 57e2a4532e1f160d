/*
 * Adds a layer under an id picked before it joins the list, and sets a project's main composition.
 */
#include "project_building.hpp"

#include "model/edit_access.hpp"

namespace document::building {

model::Layer& append_layer(model::Composition& comp, model::Layer layer) {
    layer.id = model::next_id(comp.layers);
    comp.layers.push_back(std::move(layer));
    return model::mut(comp.layers, comp.layers.size() - 1);
}

model::Project with_main(model::Project project) {
    // The project must already hold a composition.
    project.main = project.comps[0].id;
    return project;
}

}  // namespace document::building
