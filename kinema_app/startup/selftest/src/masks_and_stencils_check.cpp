// Masks and stencils: a mask cuts a red solid; a white solid's alpha stencils a green one.

#include <utility>

#include "check_judgements.hpp"
#include "document/layer_attachment_edits.hpp"
#include "find_layer.hpp"

namespace startup::selftest {

namespace {

// The square spans (0, 0) to (40, 40). The red solid fills the whole 160 by 90 frame, so the
// judge's sample at (10, 10) falls inside the mask and the one at (100, 60) outside it.
model::Mask square_mask() {
    animation::Path path;
    path.vertices = {{.point = {0, 0}}, {.point = {40, 0}}, {.point = {40, 40}}, {.point = {0, 40}}};
    path.closed = true;
    model::Mask mask;
    mask.path = std::move(path);
    mask.mode = model::MaskMode::Add;
    return mask;
}

// and_then runs the render only after a successful edit, so a refused mask is reported as itself
// and not as a wrong picture.
CheckResult mask_phase() {
    model::Project project = new_test_project(1, {0, 0, 0, 1});
    const std::uint64_t red = add_test_solid(project.comps, kTestComp, {1, 0, 0, 1}, 160, 90, 80, 45);
    return edit_result(document::add_mask(project.comps, kTestComp, red, square_mask())).and_then([&] {
        return render_check_frame(project, kTestComp, 0).and_then(judge_mask);
    });
}

// The white solid is 40 by 40 about (20, 20), so it covers 0 to 40 both ways: (10, 10) lies under
// it and (120, 70) does not.
CheckResult stencil_phase() {
    model::Project project = new_test_project(1, {0, 0, 0, 1});
    const std::uint64_t green = add_test_solid(project.comps, kTestComp, {0, 1, 0, 1}, 160, 90, 80, 45);
    const std::uint64_t white = add_test_solid(project.comps, kTestComp, {1, 1, 1, 1}, 40, 40, 20, 20);
    model::Layer* layer = find_layer(project.comps, kTestComp, green);
    if (layer == nullptr) return failure("no layer");
    layer->matte = model::Matte{white, model::MatteMode::Alpha};
    return render_check_frame(project, kTestComp, 0).and_then(judge_stencil);
}

}  // namespace

CheckResult judge_mask(const CheckFrame& frame) {
    return ensure(pixel_at(frame, 10, 10)[0] >= 241 && pixel_at(frame, 100, 60)[0] < 10,
                  "the mask did not cut the layer");
}

// Index 1 is green. Both samples are needed: a frame with nothing drawn fails the first, an uncut
// green layer the second.
CheckResult judge_stencil(const CheckFrame& frame) {
    return ensure(pixel_at(frame, 10, 10)[1] >= 241 && pixel_at(frame, 120, 70)[1] < 10, "the stencil did not hold");
}

CheckResult check_masks_and_stencils() { return mask_phase().and_then(stencil_phase); }

}  // namespace startup::selftest
