#pragma once
// The checks of the tools that change the project or write a file. Each reads only the
// call's arguments and the snapshot of the document in view, fills in the defaults and
// answers the texts the user approves together with what the tool's executor applies, or
// the sentence that tells the assistant what is wrong ("invalid_arguments" unless said).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ai/document_snapshot.hpp"
#include "ai/tool_args.hpp"
#include "animation/values.hpp"
#include "bridge/tool_result.hpp"
#include "editor/commands/assistant_tools.hpp"
#include "media-core/movie_settings.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "shell/ai/call_outcome.hpp"

namespace ai {

using ToolPayload = std::variant<editor::commands::AddLayerArguments, editor::commands::AddTextArguments,
                                 editor::commands::SetKeyframeArguments, editor::commands::ApplyPresetArguments,
                                 editor::commands::RenderArguments>;

struct EditRequest {
    shell::ai::ChangeDescription texts;
    ToolPayload payload;
};

template <class T>
using Checked = tl::expected<T, bridge::ToolError>;

// The default without a text, else the text read as #RRGGBB or #RRGGBBAA.
Checked<animation::Color> parse_tool_color(const std::optional<std::string>& text, animation::Color fallback);
// A finite time from 0 to `duration`.
Checked<double> check_tool_time(double time, double duration);

// Where a property word points in a layer's form, and how its numbers are read.
struct PropertyTarget {
    std::string_view path;
    animation::Kind kind = animation::Kind::Number;
    double scale = 1;  // given numbers times this are stored
};
Checked<PropertyTarget> transform_property_path(std::string_view word);

// The numbers `value` stands for: one scaled number for a number or an angle; for a vector
// `current` with its first two numbers replaced by the scaled number (scale other than 1)
// or with each of its numbers replaced by the array's element there.
Checked<std::vector<double>> tool_value_numbers(const platform::json::Value& value, animation::Kind kind,
                                                std::vector<double> current, double scale);

// A summary for the document of that name (none when empty), undoable, no details.
shell::ai::ChangeDescription new_approval_request(std::string summary, const std::string& document_name);

Checked<EditRequest> check_add_layer(const AddLayerArgs& args, const DocumentSnapshot& snapshot);
Checked<EditRequest> check_add_text(const AddTextArgs& args, const DocumentSnapshot& snapshot);
Checked<EditRequest> check_set_keyframe(const KeyArgs& args, const DocumentSnapshot& snapshot);
Checked<EditRequest> check_apply_preset(const PresetArgs& args, const DocumentSnapshot& snapshot);
// `codecs`: the video codecs this system can encode.
Checked<EditRequest> check_render(const RenderArgs& args, const DocumentSnapshot& snapshot,
                                  std::span<const media_core::VideoCodec> codecs);

}  // namespace ai
