/*
 * Takes the editor to the place a help topic describes: time, layer, tool and tabs first, then the
 * export call or a hint if the place asks for them. A tool or tab number above its limit leaves
 * that setting as it is.
 */
#include "editor/commands/help_topics.hpp"

#include "document/sessions/session_time.hpp"
#include "document/sessions/session_view.hpp"
#include "editor/commands/edit_frame.hpp"
#include "editor/commands/panel_tabs.hpp"
#include "editor/commands/tool_commands.hpp"

namespace editor::commands {

namespace {

// The highest number taken as a tool. A tool placed after Type in the enum would be passed over
// until this changes.
constexpr auto kLastTool = static_cast<std::uint8_t>(Tool::Type);

void select_named_layer(Editor& editor, EditorHost& host, const std::string& name) {
    const model::Composition* comp = document::comp_in_view(editor.documents);
    if (!comp) return;
    for (const model::Layer& layer : comp->layers) {
        // The first layer in list order with this name wins; without a match the selection stays.
        if (layer.name != name) continue;
        document::set_selection(editor.documents, host, only_layer(layer.id));
        return;
    }
}

}  // namespace

void show_help_topic(Editor& editor, EditorHost& host, const HelpPlace& place) {
    document::set_playhead(editor.documents, host, place.time);
    if (place.layer_name) select_named_layer(editor, host, *place.layer_name);
    if (place.tool <= kLastTool) set_tool(editor, static_cast<Tool>(place.tool));
    if (place.left_tab <= kEffectListTab) editor.left_tab = place.left_tab;
    if (place.inspector_tab <= kEffectsTab) editor.inspector_tab = place.inspector_tab;
    host.notify();
    if (place.open_export) host.invoke_export();
    if (place.hint_target) {
        // Without a text function the hint still shows, with an empty title and tip.
        const model::TitleAndTip texts = place.hint_texts ? place.hint_texts() : model::TitleAndTip{};
        host.show_tour_hint(*place.hint_target, std::string(texts.title), std::string(texts.tip), kHintDelay);
    }
}

}  // namespace editor::commands
