#pragma once
// The executors of an outside assistant's tool calls, run once the call was accepted and
// its arguments checked. Each call names the document and composition that were in view
// when it was accepted: a call is refused once another document is current, and edits
// that composition even when another of the document is shown now, each as one undo step
// labelled "AI: {step}". Every call is answered exactly once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animation/key.hpp"
#include "animation/values.hpp"
#include "editor/commands/assistant_call.hpp"
#include "editor/editor.hpp"
#include "editor/editor_host.hpp"
#include "export/export_settings.hpp"

namespace editor::commands {

// The assistant's name of an animation preset ("fade-in"), matched byte for byte: its
// number 0 to 19; none for another name.
std::optional<std::uint8_t> ai_preset_by_name(std::string_view name);
// The preset's label in the UI language in force.
std::string_view ai_preset_label(std::uint8_t preset);

struct AddLayerArguments {
    std::string kind;  // "null", "solid", "shape", "camera", "adjustment"; anything else a light
    std::optional<std::string> name;
    model::Color color;
};

struct AddTextArguments {
    std::string text;
    double size = 0;  // pixels
    model::Color color;
    double x = 0, y = 0;  // composition pixels
};

struct SetKeyframeArguments {
    std::uint64_t layer = 0;
    std::string path;  // a property path that the layer's property rows list
    animation::Kind kind = animation::Kind::Number;
    double time = 0;  // composition seconds
    std::vector<double> value;  // the value's components
    animation::Interp ease = animation::Interp::Bezier;
};

struct ApplyPresetArguments {
    std::uint64_t layer = 0;
    std::uint8_t preset = 0;  // 0 to 19
    double start = 0;  // composition seconds
    double duration = 0;  // seconds
};

struct RenderArguments {
    exports::ExportFormat format = exports::ExportFormat::H264;  // never the picture sequence
    bool whole = false;  // the whole composition rather than its work area
};

// `asked_for` is the document and composition of the call; none when it named none.
void run_add_layer_tool(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for,
                        const PendingCall& call, const AddLayerArguments& arguments);
void run_add_text_tool(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for,
                       const PendingCall& call, const AddTextArguments& arguments);
void run_set_keyframe_tool(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for,
                           const PendingCall& call, const SetKeyframeArguments& arguments);
void run_apply_preset_tool(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for,
                           const PendingCall& call, const ApplyPresetArguments& arguments);
// Asks where the composition goes and queues its export there; the call is answered when
// the export ends, or at once when no file was chosen.
void run_render_tool(Editor& editor, EditorHost& host, const std::optional<CompView>& asked_for, PendingCall call,
                     const RenderArguments& arguments);

}  // namespace editor::commands
