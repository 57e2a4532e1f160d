/*
 * Turns an assistant's parsed arguments into a request for the user's approval, or into an error
 * telling the assistant what to correct. The checks require a composition in view, find the layer
 * where one is named, validate the values and fill in defaults, then pass a summary and a typed
 * payload to request(). The first failure ends a check, so the order of the tests decides which
 * message the assistant gets. The document is only read, through the snapshot; the change itself
 * travels in the payload.
 */
#include "ai/edit_requests.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <fmt/format.h>

#include "ai/render_format.hpp"
#include "animation/hex_color.hpp"
#include "document/presets/animation_preset.hpp"
#include "document/property_rows.hpp"
#include "document/stored_property.hpp"
#include "editor/commands/assistant_messages.hpp"
#include "media-core/movie_settings.hpp"
#include "model/edit_access.hpp"
#include "model/ui_rows.hpp"
#include "model/ui_strings.hpp"
#include "platform/placeholders.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"

namespace ai {

namespace {

namespace commands = editor::commands;
namespace json = platform::json;
using animation::Kind;
using model::UiRow;

constexpr std::size_t kMaxTextChars = 2000;
constexpr double kMinTextSize = 4;
constexpr double kMaxTextSize = 600;
// Inclusive, unlike kValueLimit: a coordinate of exactly 1000000 passes.
constexpr double kMaxPosition = 1000000;
constexpr double kValueLimit = 10000000;  // usable numbers lie below it
constexpr animation::Color kLayerColor{0.88, 0.21, 0.48, 1.0};
constexpr animation::Color kTextColor{1, 1, 1, 1};

// Returns the unexpected wrapper rather than a finished result, so it converts to a Checked of
// whatever type the caller answers.
tl::unexpected<bridge::ToolError> refused(std::string_view message) {
    return tl::unexpected(bridge::ToolError{bridge::ToolErrorCode::InvalidArguments, std::string(message)});
}

Checked<const model::Composition*> comp_in_view(const DocumentSnapshot& snapshot) {
    if (!snapshot.comp) return tl::unexpected(no_document_error());
    return snapshot.comp;
}

// Only the given composition is searched, so the id of a layer in another composition counts as
// missing. The pointer leads into the snapshot's project and must not outlive it.
Checked<const model::Layer*> layer_in(const model::Composition& comp, std::uint64_t id) {
    const std::size_t l = model::position_of(comp.layers, id);
    if (l == comp.layers.size()) return tl::unexpected(commands::no_layer_message());
    return &comp.layers[l];
}

std::string summary(UiRow row, std::initializer_list<platform::Placeholder> pairs) {
    return platform::fill_placeholders(model::ui_text(row), pairs);
}

bool blank(std::string_view text) { return platform::trim_white_space(text).empty(); }

// The text up to its first line feed, without a carriage return before it.
std::string_view first_line(std::string_view text) {
    // Without a line feed, find gives npos and the whole text is kept. The size comparison tells
    // the two cases apart: "a\r\nb" gives "a", while a carriage return ending a text without a
    // line feed stays.
    std::string_view line = text.substr(0, text.find('\n'));
    if (line.size() < text.size() && line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// The limit applies to the number as given, before any scaling, and is exclusive: 9999999 passes
// and 10000000 does not. Numeric strings and booleans are not numbers here.
std::optional<double> usable_number(const json::Value& value) {
    if (!value.is_number()) return std::nullopt;
    const double v = value.get<double>();
    if (!std::isfinite(v) || std::abs(v) >= kValueLimit) return std::nullopt;
    return v;
}

// The layer's value at the path at the composition time `time`; empty when it has none.
std::vector<double> current_value(const model::Layer& layer, const PropertyTarget& target, double time) {
    for (const document::PropertyRow& row : document::list_layer_properties(layer)) {
        // Path and kind must both match, since the caller reads the numbers by the target's kind.
        if (row.path != target.path || row.kind != target.kind) continue;
        const std::optional<document::StoredProperty> stored =
            document::read_layer_property(layer, row.path, row.kind, row.prop);
        if (stored) return commands::sample_param_local(stored->first, time, layer.start);
    }
    return {};
}

Checked<animation::Interp> ease_of(const std::optional<std::string>& word) {
    if (!word || *word == "smooth") return animation::Interp::Bezier;
    if (*word == "even") return animation::Interp::Linear;
    if (*word == "jump") return animation::Interp::Hold;
    return refused("ease is even, smooth or jump.");
}

// The texts start with the undo note set; a check whose action cannot be undone has to clear it
// afterwards.
EditRequest request(std::string text, const DocumentSnapshot& snapshot, ToolPayload payload) {
    return {new_approval_request(std::move(text), snapshot.document_name), std::move(payload)};
}

}  // namespace

// The fallback stands in only for an absent text. A text that cannot be read is refused, so a
// mistyped colour never turns silently into the default.
Checked<animation::Color> parse_tool_color(const std::optional<std::string>& text, animation::Color fallback) {
    if (!text) return fallback;
    const std::optional<animation::Color> color = animation::parse_hex_color(*text);
    if (!color) return refused("Colours are #RRGGBB.");
    return *color;
}

Checked<double> check_tool_time(double time, double duration) {
    // NaN fails both comparisons and would slip through without the isfinite test. Both ends are
    // allowed: with a duration of 10, times 0 and 10 pass.
    if (!std::isfinite(time) || time < 0 || time > duration)
        return refused("Times are seconds within the composition.");
    return time;
}

Checked<PropertyTarget> transform_property_path(std::string_view word) {
    // The factor 0.01 turns percents into stored fractions, so 50 becomes 0.5. For a vector, a
    // factor other than 1 also makes tool_value_numbers expect a single number instead of an
    // array, so properties given as [x, y] must keep 1. The paths are views of literals and stay
    // valid after the call.
    static constexpr struct {
        std::string_view word;
        PropertyTarget target;
    } kProperties[] = {
        {"position", {"/transform/position", Kind::Vec3, 1}},    {"anchor", {"/transform/anchor", Kind::Vec3, 1}},
        {"scale", {"/transform/scale", Kind::Vec3, 0.01}},       {"rotation", {"/transform/rotation", Kind::Angle, 1}},
        {"opacity", {"/transform/opacity", Kind::Number, 0.01}},
    };
    for (const auto& p : kProperties)
        if (p.word == word) return p.target;
    return refused("property is position, scale, rotation, opacity or anchor.");
}

Checked<std::vector<double>> tool_value_numbers(const json::Value& value, animation::Kind kind,
                                                std::vector<double> current, double scale) {
    // Opacity 80 with factor 0.01 gives {0.8}; rotation 90 with factor 1 gives {90}.
    if (kind != Kind::Vec2 && kind != Kind::Vec3) {
        const std::optional<double> v = usable_number(value);
        if (!v) return refused("Give a number.");
        return std::vector<double>{*v * scale};
    }
    // One percent sets the first two axes alike and leaves a third as it was: 150 on {1, 1, 1}
    // gives {1.5, 1.5, 1}.
    if (scale != 1) {
        const std::optional<double> v = usable_number(value);
        if (!v) return refused("scale is a percent.");
        for (std::size_t i = 0; i < std::min<std::size_t>(current.size(), 2); ++i) current[i] = *v * scale;
        return current;
    }
    // A third element is accepted as well, for vectors that have a depth.
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return refused("Give [x, y].");
    std::vector<double> numbers;
    for (const json::Value& element : value) {
        const std::optional<double> v = usable_number(element);
        if (!v) return refused("Numbers only.");
        numbers.push_back(*v);
    }
    // The result keeps the length of current, whatever the array's length: [100, 200] on {5, 6, 7}
    // gives {100, 200, 7}, and a third element is ignored when current has two.
    for (std::size_t i = 0; i < std::min(current.size(), numbers.size()); ++i) current[i] = numbers[i];
    return current;
}

shell::ai::ChangeDescription new_approval_request(std::string summary, const std::string& document_name) {
    shell::ai::ChangeDescription texts;
    texts.summary = std::move(summary);
    if (!document_name.empty()) texts.document = document_name;
    texts.undo_note = true;
    return texts;
}

Checked<EditRequest> check_add_layer(const AddLayerArgs& args, const DocumentSnapshot& snapshot) {
    // The composition is needed only to exist; nothing of it goes into the payload.
    if (Checked<const model::Composition*> comp = comp_in_view(snapshot); !comp) return tl::unexpected(comp.error());
    static constexpr std::string_view kKinds[] = {"solid", "shape", "null", "adjustment", "camera", "light"};
    if (std::find(std::begin(kKinds), std::end(kKinds), args.kind) == std::end(kKinds))
        return refused("kind is solid, shape, null, adjustment, camera or light.");
    // The colour is resolved for every kind, so a malformed one is refused even for a camera or a
    // null.
    const Checked<animation::Color> color = parse_tool_color(args.color, kLayerColor);
    if (!color) return tl::unexpected(color.error());
    // An absent name stays absent in the payload instead of becoming an empty text.
    std::optional<std::string> name;
    if (args.name) name = commands::cut_to_200_chars(*args.name);
    return request(summary(UiRow::AiAddLayer, {{"kind", args.kind}}), snapshot,
                   commands::AddLayerArguments{args.kind, std::move(name), *color});
}

Checked<EditRequest> check_add_text(const AddTextArgs& args, const DocumentSnapshot& snapshot) {
    const Checked<const model::Composition*> comp = comp_in_view(snapshot);
    if (!comp) return tl::unexpected(comp.error());
    // Too long a text is cut, not refused. The cut comes before the blank test, so words that
    // follow 2000 spaces do not count.
    std::string text(platform::utf8_prefix(args.text, kMaxTextChars));
    if (blank(text)) return refused("Give the text some words.");
    // The default follows the composition's height, held where any height gives a usable size.
    const double size = args.size.value_or(std::clamp(0.1 * (*comp)->height, kMinTextSize, kMaxTextSize));
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The clamped default passes: a height of 1080 gives 108, and a height of 20 gives 2, raised
    // to 4.
    if (!(size >= kMinTextSize && size <= kMaxTextSize)) return refused("size is 4 to 600 pixels.");
    const Checked<animation::Color> color = parse_tool_color(args.color, kTextColor);
    if (!color) return tl::unexpected(color.error());
    // Dividing by 2.0 keeps the half pixel of an odd size: a width of 1921 gives 960.5.
    const ArgPair at = args.position.value_or(ArgPair{(*comp)->width / 2.0, (*comp)->height / 2.0});
    // The bound is independent of the composition's size, so a text may be placed outside the
    // frame.
    const auto placeable = [](double v) { return std::isfinite(v) && std::abs(v) <= kMaxPosition; };
    if (!placeable(at.x) || !placeable(at.y)) return refused("position is [x, y] in pixels.");
    // Must come before the next statement, which moves the text away. The user sees only the first
    // line, while the payload carries all of it.
    std::string shown = summary(UiRow::AiAddText, {{"text", first_line(text)}});
    return request(std::move(shown), snapshot, commands::AddTextArguments{std::move(text), size, *color, at.x, at.y});
}

Checked<EditRequest> check_set_keyframe(const KeyArgs& args, const DocumentSnapshot& snapshot) {
    const Checked<const model::Composition*> comp = comp_in_view(snapshot);
    if (!comp) return tl::unexpected(comp.error());
    const Checked<const model::Layer*> layer = layer_in(**comp, args.layer);
    if (!layer) return tl::unexpected(layer.error());
    // Time and property are settled before the value, because the value is completed from what the
    // layer holds for that property at that time. A position key given as [x, y] thus keeps the
    // depth the layer has there.
    const Checked<double> time = check_tool_time(args.time, (*comp)->duration);
    if (!time) return tl::unexpected(time.error());
    const Checked<PropertyTarget> target = transform_property_path(args.property);
    if (!target) return tl::unexpected(target.error());
    Checked<std::vector<double>> value =
        tool_value_numbers(args.value, target->kind, current_value(**layer, *target, *time), target->scale);
    if (!value) return tl::unexpected(value.error());
    const Checked<animation::Interp> ease = ease_of(args.ease);
    if (!ease) return tl::unexpected(ease.error());
    // Rounded for the summary only: 1.234 shows as "1.23", while the payload keeps the exact time.
    const std::string at = fmt::format("{:.2f}", *time);
    // The layer's name goes in last: braces in it stay as they are.
    std::string shown = summary(UiRow::SetPropertyAt, {{"prop", args.property}, {"at", at}, {"name", (*layer)->name}});
    return request(std::move(shown), snapshot,
                   commands::SetKeyframeArguments{args.layer, std::string(target->path), target->kind, *time,
                                                  std::move(*value), *ease});
}

Checked<EditRequest> check_apply_preset(const PresetArgs& args, const DocumentSnapshot& snapshot) {
    const Checked<const model::Composition*> comp = comp_in_view(snapshot);
    if (!comp) return tl::unexpected(comp.error());
    const Checked<const model::Layer*> layer = layer_in(**comp, args.layer);
    if (!layer) return tl::unexpected(layer.error());
    const std::optional<std::uint8_t> found = commands::ai_preset_by_name(args.preset);
    if (!found) return tl::unexpected(commands::unknown_preset_message());
    const std::uint8_t preset = *found;
    // The number found by name is also the AnimationPreset value, so the two numberings must stay
    // in step.
    const bool letters = document::is_text_preset(static_cast<document::AnimationPreset>(preset));
    if (letters && !std::holds_alternative<model::TextLayer>((*layer)->content))
        return refused("That preset animates letters and needs a text layer.");
    // The playhead default passes through the same check as a given time.
    const Checked<double> start = check_tool_time(args.at.value_or(snapshot.playhead), (*comp)->duration);
    if (!start) return tl::unexpected(start.error());
    const double seconds = args.seconds.value_or(1.0);
    // The negated form refuses NaN as well; 0.1 and 10 themselves pass.
    if (!(seconds >= 0.1 && seconds <= 10)) return refused("seconds is 0.1 to 10.");
    std::string shown =
        summary(UiRow::AiApplyPreset, {{"preset", commands::ai_preset_label(preset)}, {"name", (*layer)->name}});
    return request(std::move(shown), snapshot, commands::ApplyPresetArguments{args.layer, preset, *start, seconds});
}

Checked<EditRequest> check_render(const RenderArgs& args, const DocumentSnapshot& snapshot,
                                  std::span<const media_core::VideoCodec> codecs) {
    if (Checked<const model::Composition*> comp = comp_in_view(snapshot); !comp) return tl::unexpected(comp.error());
    const std::string word = args.format.value_or("h264");
    // Has to come before the lookup, which knows "png" as a format and would let it through.
    if (word == "png") return refused("PNG sequences are rendered from the app's Export dialog.");
    const std::optional<RenderFormat> format = render_format_from_name(word);
    if (!format) return tl::unexpected(commands::unknown_format_message());
    // Kept apart from the unknown word above, so the assistant learns that the format exists but
    // this computer cannot write it.
    if (!render_format_encodable(*format, codecs)) return refused("This computer has no encoder for that format.");
    EditRequest made = request(summary(UiRow::AiRender, {{"format", render_format_label(*format)}}), snapshot,
                               commands::RenderArguments{*format, args.whole});
    // A render writes a file and leaves the document as it is, so the note set by
    // new_approval_request would be wrong here.
    made.texts.undo_note = false;
    return made;
}

}  // namespace ai
