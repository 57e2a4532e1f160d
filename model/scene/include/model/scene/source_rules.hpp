#pragma once
// How the animated values of text and transition sources are read at layer time.

#include <cstddef>
#include <string_view>

#include "model/scene/source.hpp"

namespace model::scene {

// The transition's progress: not finite counts as 0, others are clamped to 0 … 1.
double transition_progress(const TransitionSource& source, double layer_time);

// How many of the text's characters that are not line feeds are shown for the reveal
// value `reveal`: reveal × n rounded half away from zero after clamping to 0 … 1; a
// value that is not finite shows all n. Characters are UTF-8 code points.
std::size_t revealed_count(std::string_view text, double reveal);

}  // namespace model::scene
