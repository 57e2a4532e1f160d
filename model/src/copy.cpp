#include "model/copy.hpp"

namespace model {

// The records own their values and share only immutable data, so copying a record is
// exactly the copy the edit model needs.
Project clone_project(const Project& project) { return project; }
Composition clone_comp(const Composition& comp) { return comp; }
Layer clone_layer(const Layer& layer) { return layer; }
Asset clone_asset(const Asset& asset) { return asset; }

bool projects_equal(const Project& a, const Project& b) { return a == b; }

}  // namespace model
