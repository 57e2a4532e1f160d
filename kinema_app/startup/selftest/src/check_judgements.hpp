#pragma once
// How the drawing checks judge what the renderer drew: each takes the frames or counts
// of one phase and answers success or the check's failure text, so that a scene drawn
// wrong on purpose can be judged the same way.

#include <cstddef>
#include <string>

#include "check_scene.hpp"
#include "model/project.hpp"
#include "startup/selftest/checks.hpp"

namespace startup::selftest {

// Cyan multiplied over orange: the centre reads (128, 128, 0, 255), give or take 6.
CheckResult judge_multiply(const CheckFrame& frame);

// A 40 by 40 mask kept the top left corner of a red solid and cut the rest.
CheckResult judge_mask(const CheckFrame& frame);
// A 40 by 40 white alpha matte kept the top left corner of a green solid and hid the rest.
CheckResult judge_stencil(const CheckFrame& frame);

// Lit pixels of the line trimmed to half, whole and repeated three times.
CheckResult judge_trim(std::size_t half, std::size_t full);
CheckResult judge_repeat(std::size_t three, std::size_t full);

// Lit pixels of "MMMM" before and after an animator took its opacity to 0.
CheckResult judge_letters(std::size_t before, std::size_t after);

// The child drawn at (95, 65) with its parent moved, then the parent at (100, 70) by its
// expression.
CheckResult judge_parent(const CheckFrame& frame);
CheckResult judge_expression(const CheckFrame& frame);

// Lit pixels of a 3D solid seen by a camera, 400 pixels further away and near.
CheckResult judge_depth(std::size_t far, std::size_t near);
// An inverting adjustment layer turned the white solid at the centre dark.
CheckResult judge_adjustment(const CheckFrame& frame);

// Frame A's far corner is see-through; frame B, after pre-composing, is the same picture.
CheckResult judge_see_through(const CheckFrame& a);
CheckResult judge_precomposed(const CheckFrame& a, const CheckFrame& b);

// Every composition of a project of exactly four draws something at 2 s.
CheckResult check_demo_project(const model::Project& demo);

}  // namespace startup::selftest
