#pragma once
// The argument records of the assistant tools, one per tool (`NoArgs` serves two), each with
// the table of its fields: key, kind, whether it is required and the fixed English text that
// describes it to the assistant. The records' schema documents are built from these tables.
//
// An optional field is not given when its key is absent or null; `whole` is a plain flag,
// false when absent. Ranges, defaults and vocabularies are the tools' to apply.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json.hpp"

namespace ai {

// What a field's value is in the argument object.
enum class ArgKind : std::uint8_t {
    Id,  // an integer 0 to 2^64 - 1
    Number,  // any number
    Text,  // a string
    Flag,  // true or false
    Pair,  // an array of exactly two numbers
    Any,  // any value, null included
};

struct ArgField {
    std::string_view key;
    ArgKind kind = ArgKind::Any;
    bool required = false;
    std::string_view description;
};

struct ArgPair {
    double x = 0, y = 0;
};

struct NoArgs {
    static constexpr std::array<ArgField, 0> fields{};
};

struct LayersArgs {
    std::optional<std::uint64_t> comp;

    static constexpr std::array fields{
        ArgField{"comp", ArgKind::Id, false, "The composition id from list_comps. Default: the one in view."},
    };
};

struct AddLayerArgs {
    std::string kind;
    std::optional<std::string> name;
    std::optional<std::string> color;

    static constexpr std::array fields{
        ArgField{"kind", ArgKind::Text, true, "solid, shape, null, adjustment, camera or light."},
        ArgField{"name", ArgKind::Text, false, "The layer's name. Optional."},
        ArgField{"color", ArgKind::Text, false, "A colour as #RRGGBB for solids and shapes. Optional."},
    };
};

struct AddTextArgs {
    std::string text;
    std::optional<double> size;
    std::optional<std::string> color;
    std::optional<ArgPair> position;

    static constexpr std::array fields{
        ArgField{"text", ArgKind::Text, true, "The text; line breaks as \\n. At most 2000 characters."},
        ArgField{"size", ArgKind::Number, false,
                 "Size in pixels, 4 to 600. Default: a tenth of the composition's height."},
        ArgField{"color", ArgKind::Text, false, "Colour as #RRGGBB. Default white."},
        ArgField{"position", ArgKind::Pair, false,
                 "Where its baseline centre goes, in composition pixels [x, y]. Default: the middle."},
    };
};

struct KeyArgs {
    std::uint64_t layer = 0;
    std::string property;
    double time = 0;  // composition seconds
    platform::json::Value value;  // judged by the tool
    std::optional<std::string> ease;

    static constexpr std::array fields{
        ArgField{"layer", ArgKind::Id, true, "The layer id from list_layers."},
        ArgField{"property", ArgKind::Text, true, "position, scale, rotation, opacity or anchor."},
        ArgField{"time", ArgKind::Number, true, "Seconds of the composition."},
        ArgField{"value", ArgKind::Any, true,
                 "position and anchor: [x, y]; scale: percent; rotation: degrees; opacity: percent 0 to 100."},
        ArgField{"ease", ArgKind::Text, false, "even, smooth (default) or jump."},
    };
};

struct PresetArgs {
    std::uint64_t layer = 0;
    std::string preset;
    std::optional<double> at;  // composition seconds
    std::optional<double> seconds;

    static constexpr std::array fields{
        ArgField{"layer", ArgKind::Id, true, "The layer id from list_layers."},
        ArgField{"preset", ArgKind::Text, true,
                 "fade-in, slide-up, pop, slide-left, spin-in, blur-in, bounce, fade-out, shrink, slide-down, "
                 "fade-in-out, typewriter, letters-rise, tracking-in, words, slow-zoom, wiggle, pulse, spin or loop."},
        ArgField{"at", ArgKind::Number, false,
                 "Where it starts, in seconds of the composition. Default: the playhead."},
        ArgField{"seconds", ArgKind::Number, false, "How long it takes in seconds, 0.1 to 10. Default 1."},
    };
};

struct RenderArgs {
    std::optional<std::string> format;
    bool whole = false;

    static constexpr std::array fields{
        ArgField{"format", ArgKind::Text, false, "h264 (default), hevc, prores4444, prores, hevc-alpha, gif or lottie."},
        ArgField{"whole", ArgKind::Flag, false,
                 "Render the whole composition rather than its work area. Default false."},
    };
};

}  // namespace ai
