// Pre-compose and see-through frames: a transparent background stays see-through, and
// moving a layer into a composition of its own leaves the picture as it was.

#include <array>

#include "check_judgements.hpp"
#include "document/ops/precompose.hpp"

namespace startup::selftest {

CheckResult judge_see_through(const CheckFrame& a) {
    // The solid itself must show, or a renderer that draws nothing would pass both phases.
    if (pixel_at(a, 30, 30)[0] < 241) return failure("the solid was not drawn");
    return ensure(pixel_at(a, 150, 80)[3] == 0, "the empty corner is not see-through");
}

CheckResult judge_precomposed(const CheckFrame& a, const CheckFrame& b) {
    return ensure(a == b, "pre-composing changed the picture");
}

CheckResult check_precompose_see_through() {
    model::Project project = new_test_project(1, {0, 0, 0, 0});
    const std::uint64_t red = add_test_solid(project.comps, kTestComp, {1, 0, 0, 1}, 40, 40, 30, 30);
    const auto a = render_check_frame(project, kTestComp, 0);
    if (!a) return tl::unexpected(a.error());
    if (auto corner = judge_see_through(*a); !corner) return corner;

    const std::array<std::uint64_t, 1> moved{red};
    const auto inner = document::precompose(project, kTestComp, moved, "Inner");
    if (!inner) return edit_result(inner.error());
    return render_check_frame(project, kTestComp, 0).and_then([&](const CheckFrame& b) {
        return judge_precomposed(*a, b);
    });
}

}  // namespace startup::selftest
