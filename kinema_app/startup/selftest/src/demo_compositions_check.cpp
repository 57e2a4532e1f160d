// The demo compositions draw: each of the demo project's four compositions draws
// something at 2 s.

#include "check_judgements.hpp"
#include "document/demo/demo_project.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"

namespace startup::selftest {

namespace {

bool draws_something(const CheckFrame& frame) {
    for (std::size_t i = 3; i < frame.size(); i += 4)
        if (frame[i] != 0) return true;
    return false;
}

}  // namespace

// The demo's backgrounds are opaque, so a frame that shows only its background counts as
// drawing nothing too.
CheckResult check_demo_project(const model::Project& demo) {
    if (demo.comps.size() != 4) return failure("the demo is not four compositions");
    for (std::size_t i = 0; i < demo.comps.size(); ++i) {
        const model::Composition& comp = demo.comps[i];
        const auto frame = render_check_frame(demo, comp.id, 2);
        if (!frame) return tl::unexpected(frame.error());
        model::Project bare = model::clone_project(demo);
        model::mut(bare.comps, i).layers = {};
        const auto background = render_check_frame(bare, comp.id, 2);
        if (!background) return tl::unexpected(background.error());
        if (!draws_something(*frame) || *frame == *background) return failure(comp.name + " drew nothing");
    }
    return {};
}

CheckResult check_demo_compositions() { return check_demo_project(document::demo_project()); }

}  // namespace startup::selftest
