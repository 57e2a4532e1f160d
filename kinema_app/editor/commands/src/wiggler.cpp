#include <cstdint>
#include <limits>

#include "animation/key_ops.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/key_commands.hpp"
#include "editor/commands/selected_key_groups.hpp"
#include "model/ui_strings.hpp"

namespace editor::commands {

namespace {

// The sheet opens with these settings.
constexpr double kWiggleFrequency = 5;
constexpr double kWiggleAmount = 20;

// The same seed for the same property, so that wiggling a span again gives the same keys.
std::uint32_t wiggle_seed(const KeyGroup& group) {
    return static_cast<std::uint32_t>(group.layer * 31 + group.path.size());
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
                 const std::vector<KeyGroup> groups = group_selected_keys(copy.comps, s.comp_in_view, s.selection.keys);
                 if (groups.empty()) return refuse(Refusal::NoKeys);
                 for (const KeyGroup& group : groups) {
                     double t0 = std::numeric_limits<double>::infinity();
                     double t1 = -t0;
                     for (const double t : group.times) {
                         if (t < t0) t0 = t;
                         if (t > t1) t1 = t;
                     }
                     if (!(t0 < t1)) continue;
                     const std::uint32_t seed = wiggle_seed(group);
                     const Refusal wiggled =
                         edit_key_group(copy.comps, s.comp_in_view, group, [&](animation::Param& param) {
                             return animation::param_key_ops(param)->bake_wiggle(seed, t0, t1, frequency, amount);
                         });
                     if (wiggled != Refusal::Done) return refuse(wiggled);
                 }
                 return document::clone_selection(s.selection);
             });
}

}  // namespace editor::commands
