#include "model/copy.hpp"

#include "model/edit_access.hpp"

namespace model {

// A copy of a record shares its lists' elements, and a write copies only the element it
// changes, so copying a record is exactly the copy the edit model needs.
Project clone_project(const Project& project) { return project; }
Composition clone_comp(const Composition& comp) { return comp; }
Layer clone_layer(const Layer& layer) { return layer; }
Asset clone_asset(const Asset& asset) { return asset; }

Project deep_clone_project(const Project& project) {
    Project copy = project;
    mut_each(copy.comps, [](Composition& comp) { mut_each(comp.layers, [](Layer&) {}); });
    return copy;
}

bool projects_equal(const Project& a, const Project& b) { return a == b; }

}  // namespace model
