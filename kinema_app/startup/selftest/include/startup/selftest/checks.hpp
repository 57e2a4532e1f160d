#pragma once
// The self-test's ten checks of the drawing pipeline. Each builds its own small project from
// nothing with the editor's document operations, draws it through the offscreen renderer
// (or follows a mark, or round-trips a layered Photoshop file) and compares what came out
// with fixed expectations. None touches the user's documents, preferences or data folder.

#include <string>

#include "platform/expected.hpp"

namespace startup::selftest {

// Success, or one line of English saying what went wrong (no closing full stop). Refused
// edits answer the refusal's English name; render, file and import errors pass through.
using CheckResult = tl::expected<void, std::string>;

CheckResult check_blend_modes();
CheckResult check_masks_and_stencils();
CheckResult check_drawing_and_repeating();
CheckResult check_text_animators();
CheckResult check_parents_and_expressions();
CheckResult check_3d_camera_and_adjustment();
CheckResult check_precompose_see_through();
CheckResult check_photoshop_layers();
CheckResult check_following_a_point();
CheckResult check_demo_compositions();

}  // namespace startup::selftest
