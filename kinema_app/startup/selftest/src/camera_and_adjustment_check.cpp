// 3D, camera and adjustment layers: a 3D solid further from the camera looks smaller, and
// an inverting adjustment layer changes the solid below it.

#include <algorithm>

#include <fmt/format.h>

#include "check_judgements.hpp"
#include "document/layer_attachment_edits.hpp"
#include "document/layer_builders.hpp"
#include "find_layer.hpp"
#include "model/catalogue.hpp"

namespace startup::selftest {

namespace {

// Counts the lit pixels of one solid twice, first at depth 0 with no camera layer, then at depth
// 400 with one. Only the ratio of the two counts is judged, so no exact projected size is assumed.
CheckResult depth_phase() {
    model::Project project = new_test_project(1, {0, 0, 0, 1});
    const std::uint64_t id = add_test_solid(project.comps, kTestComp, {1, 1, 1, 1}, 40, 40, 80, 45);
    model::Layer* solid = find_layer(project.comps, kTestComp, id);
    if (solid == nullptr) return failure("no layer");
    solid->three_d = true;
    const auto near = render_check_frame(project, kTestComp, 0).map(lit_count);
    if (!near) return tl::unexpected(near.error());

    model::Layer* moved = find_layer(project.comps, kTestComp, id);
    if (moved == nullptr) return failure("no layer");
    // Written before the camera is appended: append_layer grows the layer list, after which this
    // pointer may no longer be valid.
    moved->transform.position.value = model::Vec3{80, 45, 400};
    append_layer(project.comps, kTestComp, document::new_camera_layer(test_comp(project.comps, kTestComp)));
    const auto far = render_check_frame(project, kTestComp, 0).map(lit_count);
    if (!far) return tl::unexpected(far.error());
    return judge_depth(*far, *near);
}

// Appends the adjustment layer after the solid so that it lies above it, then gives it the
// catalogue's invert effect with defaults made for the check's frame size.
CheckResult adjustment_phase() {
    model::Project project = new_test_project(1, {0, 0, 0, 1});
    add_test_solid(project.comps, kTestComp, {1, 1, 1, 1}, 40, 40, 80, 45);
    const std::uint64_t adjustment =
        append_layer(project.comps, kTestComp, document::new_adjustment_layer(test_comp(project.comps, kTestComp)));
    const auto* invert = std::find_if(model::EFFECT_CATALOGUE.begin(), model::EFFECT_CATALOGUE.end(),
                                      [](const model::EffectEntry& entry) { return entry.id == "invert"; });
    if (invert == model::EFFECT_CATALOGUE.end() || invert->make_default == nullptr) return failure("no invert effect");
    const animation::Refusal added =
        document::add_effect(project.comps, kTestComp, adjustment, invert->make_default(kCheckWidth, kCheckHeight));
    // Nothing is rendered when the edit was refused; the refusal's name becomes the check's
    // answer.
    return edit_result(added).and_then(
        [&] { return render_check_frame(project, kTestComp, 0).and_then(judge_adjustment); });
}

}  // namespace

CheckResult judge_depth(std::size_t far, std::size_t near) {
    // With 1600 lit pixels near, the limit is 9 × 1600 / 10 = 1440, so at most 1439 may stay lit
    // further away. Requiring more than 0 keeps a solid that vanished from passing as a smaller
    // one.
    return ensure(far > 0 && far < 9 * near / 10, fmt::format("further away lit {}, near {}", far, near));
}

CheckResult judge_adjustment(const CheckFrame& frame) {
    // Inverted, the white solid turns dark and the black background around it light; a layer
    // that only painted black would darken both.
    return ensure(pixel_at(frame, 80, 45)[0] < 15 && pixel_at(frame, 10, 10)[0] >= 241,
                  "the adjustment layer did not change the layer below");
}

// The second phase runs only when the first succeeds, so the text reported is that of the first
// failure.
CheckResult check_3d_camera_and_adjustment() { return depth_phase().and_then(adjustment_phase); }

}  // namespace startup::selftest
