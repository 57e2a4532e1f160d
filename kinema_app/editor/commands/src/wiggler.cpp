#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "animation/key_ops.hpp"
#include "document/selected_key_groups.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/key_commands.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

// The sheet opens with these settings.
constexpr double kWiggleFrequency = 5;
constexpr double kWiggleAmount = 20;

// The same seed for the same property, so that wiggling a span again gives the same keys.
std::uint32_t wiggle_seed(const document::KeyGroup& group) {
    return static_cast<std::uint32_t>(group.layer * 31 + group.path.size());
}

// The smallest and largest of `times`, not-a-number left out; (inf, -inf) without any.
std::pair<double, double> time_span(const std::vector<double>& times) {
    double t0 = std::numeric_limits<double>::infinity();
    double t1 = -t0;
    for (const double t : times) {
        if (t < t0) t0 = t;
        if (t > t1) t1 = t;
    }
    return {t0, t1};
}

}  // namespace

void open_wiggler(Editor& editor, EditorHost& host) {
    const document::DocumentSession* session = current_session(editor);
    if ((session && !session->selection.keys.empty()) || editor.graph_property) {
        host.open_wiggler(kWiggleFrequency, kWiggleAmount);
        return;
    }
    show_text_toast(host, model::UiRow::SelectKeyframesFirst);
}

void wiggle_selected_keys(Editor& editor, EditorHost& host, double frequency, double amount) {
    run_edit(editor, host, ui_text(model::UiRow::MenuWiggleKeyframes),
             [&](model::Project& copy, const document::DocumentSession& s) -> Change {
                 std::vector<document::KeyGroup> groups =
                     document::group_selected_keys(copy.comps, s.comp_in_view, s.selection.keys);
                 if (groups.empty()) return refuse(Refusal::NoKeys);
                 // A group of one time, or of equal times, spans nothing and stays as it is.
                 std::erase_if(groups, [](const document::KeyGroup& group) {
                     const auto [t0, t1] = time_span(group.times);
                     return !(t0 < t1);
                 });
                 const Refusal wiggled = document::edit_key_groups(
                     copy.comps, s.comp_in_view, groups, [&](const document::KeyGroup& group, animation::Param& param) {
                         const auto [t0, t1] = time_span(group.times);
                         return animation::param_key_ops(param)->bake_wiggle(wiggle_seed(group), t0, t1, frequency,
                                                                             amount);
                     });
                 if (wiggled != Refusal::Done) return refuse(wiggled);
                 return document::clone_selection(s.selection);
             });
}

}  // namespace editor::commands
