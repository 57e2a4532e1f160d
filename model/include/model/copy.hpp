#pragma once
// Whole-state copies and comparisons, on which every edit rests.

#include "model/project.hpp"

namespace model {

// Independent copies: every record is copied except the immutable shared data (embedded
// bytes, colour tables), whose references are shared. Copied tracks start unresolved.
Project clone_project(const Project& project);
Composition clone_comp(const Composition& comp);
Layer clone_layer(const Layer& layer);
Asset clone_asset(const Asset& asset);

// Every field of every record takes part, in declaration order, stopping at the first
// difference; floats compare with ==, so a NaN anywhere makes two states unequal.
bool projects_equal(const Project& a, const Project& b);

}  // namespace model
