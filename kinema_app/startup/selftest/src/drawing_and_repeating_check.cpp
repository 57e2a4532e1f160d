// Drawing on and repeating shapes: a trimmed line draws part of itself, a repeated one
// three times itself.

#include <fmt/format.h>

#include "check_judgements.hpp"

namespace startup::selftest {

namespace {

// The lit pixels of the line, drawn alone in a fresh test composition.
tl::expected<std::size_t, std::string> lit_line(bool with_repeater, double trim_end) {
    model::Project project = new_test_project(1, {0, 0, 0, 1});
    add_line_layer(project.comps, kTestComp, with_repeater, trim_end);
    return render_check_frame(project, kTestComp, 0).map(lit_count);
}

}  // namespace

CheckResult judge_trim(std::size_t half, std::size_t full) {
    return ensure(half > 0 && 0.65 * double(full) > double(half), fmt::format("trim drew {} of {}", half, full));
}

CheckResult judge_repeat(std::size_t three, std::size_t full) {
    return ensure(double(three) > 2.5 * double(full), fmt::format("three copies drew {}, one {}", three, full));
}

CheckResult check_drawing_and_repeating() {
    const auto half = lit_line(false, 0.5);
    if (!half) return tl::unexpected(half.error());
    const auto full = lit_line(false, 1.0);
    if (!full) return tl::unexpected(full.error());
    if (auto trimmed = judge_trim(*half, *full); !trimmed) return trimmed;
    const auto three = lit_line(true, 1.0);
    if (!three) return tl::unexpected(three.error());
    return judge_repeat(*three, *full);
}

}  // namespace startup::selftest
