// The demo compositions draw: each of the demo project's four compositions draws
// something at 2 s.

#include "check_judgements.hpp"
#include "document/demo/demo_project.hpp"

namespace startup::selftest {

namespace {

bool draws_something(const CheckFrame& frame) {
    for (std::size_t i = 3; i < frame.size(); i += 4)
        if (frame[i] != 0) return true;
    return false;
}

}  // namespace

CheckResult check_demo_project(const model::Project& demo) {
    if (demo.comps.size() != 4) return failure("the demo is not four compositions");
    for (const model::Composition& comp : demo.comps) {
        const auto frame = render_check_frame(demo, comp.id, 2);
        if (!frame) return tl::unexpected(frame.error());
        if (!draws_something(*frame)) return failure(comp.name + " drew nothing");
    }
    return {};
}

CheckResult check_demo_compositions() { return check_demo_project(document::demo_project()); }

}  // namespace startup::selftest
