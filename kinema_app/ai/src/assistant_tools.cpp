/*
 * Holds the table of tools offered to assistants, pairing each tool's name and wording with the
 * builder of its argument schema and its kind. The schema is stored as a pointer to an
 * instantiation of tool_input_schema, so no JSON is built until it is called.
 */
#include "ai/assistant_tools.hpp"

#include "ai/tool_schema.hpp"

namespace ai {

using bridge::ToolKind;

// The record named in a row must be the one the tool's arguments are read into; otherwise the
// schema would offer keys that reading refuses as unknown. The length is part of the type, so a
// ninth row does not compile until the 8 is raised.
const std::array<bridge::ToolSpec, 8> ASSISTANT_TOOLS{{
    {"app_status", "App status",
     "The open projects and the composition in view: name, size, frame rate, length in seconds, layers, the "
     "playhead and missing files.",
     &tool_input_schema<NoArgs>, ToolKind::Read},
    {"list_comps", "List compositions",
     "Every composition of the project: id, name, width, height, frames per second, seconds and layer count.",
     &tool_input_schema<NoArgs>, ToolKind::Read},
    {"list_layers", "List layers",
     "The layers of a composition top first: id, name, kind, in and out seconds, the layer it follows, whether it "
     "is visible, which properties have keys, and the text of text layers.",
     &tool_input_schema<LayersArgs>, ToolKind::Read},
    {"add_layer", "Add a layer",
     "Adds a solid, shape, null, adjustment, camera or light layer to the composition in view. One undo step.",
     &tool_input_schema<AddLayerArgs>, ToolKind::Edit},
    {"add_text", "Add text", "Adds a text layer with the given words, size, colour and place. One undo step.",
     &tool_input_schema<AddTextArgs>, ToolKind::Edit},
    {"set_keyframe", "Set a keyframe",
     "Sets a layer's position, scale, rotation, opacity or anchor at a time, animating it if it was still. One "
     "undo step.",
     &tool_input_schema<KeyArgs>, ToolKind::Edit},
    {"apply_preset", "Apply an animation",
     "Applies a ready-made animation (fade, slide, pop, typewriter, letters rise and more) to a layer. One undo "
     "step.",
     &tool_input_schema<PresetArgs>, ToolKind::Edit},
    {"render", "Render the composition",
     "Renders the composition in view to a video, GIF or Lottie file. The user chooses where to save it.",
     &tool_input_schema<RenderArgs>, ToolKind::Render},
}};

}  // namespace ai
