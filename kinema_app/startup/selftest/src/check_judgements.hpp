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
[[nodiscard]] CheckResult judge_multiply(const CheckFrame& frame);

// A 40 by 40 mask kept the top left corner of a red solid and cut the rest.
[[nodiscard]] CheckResult judge_mask(const CheckFrame& frame);
// A 40 by 40 white alpha matte kept the top left corner of a green solid and hid the rest.
[[nodiscard]] CheckResult judge_stencil(const CheckFrame& frame);

// Lit pixels of the line trimmed to half, whole and repeated three times.
[[nodiscard]] CheckResult judge_trim(std::size_t half, std::size_t full);
[[nodiscard]] CheckResult judge_repeat(std::size_t three, std::size_t full);

// Lit pixels of "MMMM" before and after an animator took its opacity to 0.
[[nodiscard]] CheckResult judge_letters(std::size_t before, std::size_t after);

// The child drawn at (95, 65) with its parent moved, then the parent at (100, 70) by its
// expression.
[[nodiscard]] CheckResult judge_parent(const CheckFrame& frame);
[[nodiscard]] CheckResult judge_expression(const CheckFrame& frame);

// Lit pixels of a 3D solid seen by a camera, 400 pixels further away and near.
[[nodiscard]] CheckResult judge_depth(std::size_t far, std::size_t near);
// An inverting adjustment layer turned the white solid at the centre dark.
[[nodiscard]] CheckResult judge_adjustment(const CheckFrame& frame);

// Frame A's far corner is see-through; frame B, after pre-composing, is the same picture.
[[nodiscard]] CheckResult judge_see_through(const CheckFrame& a);
[[nodiscard]] CheckResult judge_precomposed(const CheckFrame& a, const CheckFrame& b);

// Every composition of a project of exactly four draws something at 2 s.
[[nodiscard]] CheckResult check_demo_project(const model::Project& demo);

}  // namespace startup::selftest
