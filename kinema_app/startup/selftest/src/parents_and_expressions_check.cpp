// Parents and expressions: a child moves with its parent, and an expression places the
// parent.

#include "check_judgements.hpp"
#include "document/expression_edit.hpp"
#include "document/layer_attachment_edits.hpp"
#include "find_layer.hpp"

namespace startup::selftest {

// The child sits at (40, 20) on its own. Under the parent that counts from the parent's top left
// corner, 5 pixels before its centre at (60, 50): 60 - 5 + 40 = 95 and 50 - 5 + 20 = 65. The
// second sample makes sure the old place is empty.
CheckResult judge_parent(const CheckFrame& frame) {
    return ensure(pixel_at(frame, 95, 65)[0] >= 241 && pixel_at(frame, 40, 20)[0] < 15,
                  "the child did not move with its parent");
}

CheckResult judge_expression(const CheckFrame& frame) {
    return ensure(pixel_at(frame, 100, 70)[2] >= 241, "the expression did not place the layer");
}

CheckResult check_parents_and_expressions() {
    model::Project project = new_test_project(1, {0, 0, 0, 1});
    const std::uint64_t parent = add_test_solid(project.comps, kTestComp, {0, 0, 1, 1}, 10, 10, 20, 20);
    const std::uint64_t child = add_test_solid(project.comps, kTestComp, {1, 0, 0, 1}, 10, 10, 40, 20);
    if (auto parented = edit_result(document::set_parent(project.comps, kTestComp, child, parent)); !parented)
        return parented;
    model::Layer* moved_parent = find_layer(project.comps, kTestComp, parent);
    if (moved_parent == nullptr) return failure("no layer");
    // Moved only after the link is made, so the child's new place has to come from following the
    // parent.
    moved_parent->transform.position.value = model::Vec3{60, 50, 0};

    if (auto moved = render_check_frame(project, kTestComp, 0).and_then(judge_parent); !moved) return moved;
    // The plain position stays at (60, 50), where a 10 by 10 solid does not reach (100, 70). Blue
    // at that sample can therefore only come from the expression.
    const animation::Refusal set =
        document::set_property_expression(project.comps, kTestComp, parent, "/transform/position",
                                          animation::Kind::Vec3, document::SetExpression{"[100, 70, 0]"});
    return edit_result(set).and_then(
        [&] { return render_check_frame(project, kTestComp, 0).and_then(judge_expression); });
}

}  // namespace startup::selftest
