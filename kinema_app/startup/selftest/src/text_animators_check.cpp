// Text animators: an opacity animator over every letter hides the text.

#include <fmt/format.h>

#include "check_judgements.hpp"
#include "document/layer_builders.hpp"
#include "document/text_animator.hpp"
#include "model/new_layer.hpp"

namespace startup::selftest {

// The division is on whole numbers and rounds down: 609 lit before gives a bound of 60, so 60
// after fails and 59 passes. Needing more than 50 at first keeps text that never drew from
// counting as hidden.
CheckResult judge_letters(std::size_t before, std::size_t after) {
    return ensure(before > 50 && after < before / 10, fmt::format("letters lit {}, then {}", before, after));
}

CheckResult check_text_animators() {
    model::Project project = new_test_project(2, {0, 0, 0, 1});
    model::Layer layer = document::new_text_layer(test_comp(project.comps, kTestComp), "MMMM", "Helvetica Neue");
    if (auto* text = std::get_if<model::TextLayer>(&layer.content)) text->style.size = 40.0;
    layer.transform = model::transform_at(20, 60);
    // The layer is moved away here, so later edits reach it through the id.
    const std::uint64_t id = append_layer(project.comps, kTestComp, std::move(layer));

    // Both counts come from the same project and differ only by the animator. Comparing them
    // avoids a fixed pixel count, which would depend on the shapes of the font.
    const auto before = render_check_frame(project, kTestComp, 0).map(lit_count);
    if (!before) return tl::unexpected(before.error());
    const auto added = document::add_text_animator(project.comps, kTestComp, id, document::TextAnimatorKind::Opacity);
    if (!added) return edit_result(added.error());
    const auto after = render_check_frame(project, kTestComp, 0).map(lit_count);
    if (!after) return tl::unexpected(after.error());
    return judge_letters(*before, *after);
}

}  // namespace startup::selftest
