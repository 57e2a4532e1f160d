// Blend modes: a cyan solid multiplied over an orange one.

#include <cstdlib>

#include "check_judgements.hpp"
#include "find_layer.hpp"

namespace startup::selftest {

namespace {

bool near(int value, int want) { return std::abs(value - want) <= 6; }

}  // namespace

CheckResult judge_multiply(const CheckFrame& frame) {
    // (80, 45) is the middle of the frame, where both full-frame solids overlap.
    const Pixel p = pixel_at(frame, 80, 45);
    return ensure(near(p[0], 128) && near(p[1], 128) && p[2] <= 6 && p[3] >= 249, "multiply gave " + pixel_text(p));
}

CheckResult check_blend_modes() {
    model::Project project = new_test_project(1, {0, 0, 0, 1});
    // Multiplying channel by channel gives (1 × 0.5, 0.5 × 1, 0 × 1) = (0.5, 0.5, 0), about (128,
    // 128, 0) in bytes. Unblended cyan on top would read (128, 255, 255) and fail on green and
    // blue.
    add_test_solid(project.comps, kTestComp, {1, 0.5, 0, 1}, 160, 90, 80, 45);
    const std::uint64_t cyan = add_test_solid(project.comps, kTestComp, {0.5, 1, 1, 1}, 160, 90, 80, 45);
    model::Layer* layer = find_layer(project.comps, kTestComp, cyan);
    if (layer == nullptr) return failure("no layer");
    layer->blend = model::BlendMode::Multiply;
    return render_check_frame(project, kTestComp, 0).and_then(judge_multiply);
}

}  // namespace startup::selftest
