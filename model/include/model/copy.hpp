#pragma once
// Whole-state copies and comparisons, on which every edit rests.

#include "model/project.hpp"

namespace model {

// Copies of a project or a composition share: unchanged compositions and layers are
// shared, with their resolved tracks; a record changed through `mut()` is copied and its
// tracks start unresolved. A copied layer or asset is its own, sharing only immutable
// data (embedded bytes, colour tables); a copied layer's tracks start unresolved.
Project clone_project(const Project& project);
Composition clone_comp(const Composition& comp);
Layer clone_layer(const Layer& layer);
Asset clone_asset(const Asset& asset);

// A copy that shares no composition or layer with its source: a fresh node for every
// one, whose tracks start unresolved. Immutable data is still shared.
Project deep_clone_project(const Project& project);

// Every field of every record takes part, in declaration order, stopping at the first
// difference; floats compare with ==, so a NaN makes two states unequal unless the
// record holding it is shared by both.
bool projects_equal(const Project& a, const Project& b);

}  // namespace model
