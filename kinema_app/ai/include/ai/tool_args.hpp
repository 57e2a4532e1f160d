#pragma once
// The argument records of the assistant tools, one per tool (`NoArgs` serves two), each with
// the table of its fields: key, member and the fixed English text that describes it to the
// assistant. A member's type gives the field's kind, and whether it is required: every field
// but a `std::optional` one and a flag. Schemas and reading both go by these tables.
//
// An optional field is not given when its key is absent or null; a flag is false when its
// key is absent. Ranges, defaults and vocabularies are the tools' to apply.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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
    bool operator==(const ArgPair&) const = default;
};

// The kind of a member of type `T`, and whether its field is required.
template <class T>
struct ArgType;
template <>
struct ArgType<std::uint64_t> {
    static constexpr ArgKind kind = ArgKind::Id;
    static constexpr bool required = true;
};
template <>
struct ArgType<double> {
    static constexpr ArgKind kind = ArgKind::Number;
    static constexpr bool required = true;
};
template <>
struct ArgType<std::string> {
    static constexpr ArgKind kind = ArgKind::Text;
    static constexpr bool required = true;
};
template <>
struct ArgType<ArgPair> {
    static constexpr ArgKind kind = ArgKind::Pair;
    static constexpr bool required = true;
};
template <>
struct ArgType<platform::json::Value> {
    static constexpr ArgKind kind = ArgKind::Any;
    static constexpr bool required = true;
};
template <>
struct ArgType<bool> {
    static constexpr ArgKind kind = ArgKind::Flag;
    static constexpr bool required = false;
};
template <class T>
struct ArgType<std::optional<T>> {
    static constexpr ArgKind kind = ArgType<T>::kind;
    static constexpr bool required = false;
};

// Where a field's value goes in the record `R`.
template <class R>
using ArgMember = std::variant<std::uint64_t R::*, std::optional<std::uint64_t> R::*, double R::*,
                               std::optional<double> R::*, std::string R::*, std::optional<std::string> R::*, bool R::*,
                               std::optional<ArgPair> R::*, platform::json::Value R::*>;

template <class R>
struct RecordField {
    std::string_view key;
    ArgMember<R> member;
    std::string_view description;

    constexpr ArgField field() const {
        return std::visit(
            [this]<class T>(T R::*) {
                return ArgField{key, ArgType<T>::kind, ArgType<T>::required, description};
            },
            member);
    }
};

// The fields of the record `R` as kinds and texts.
template <class R>
constexpr auto arg_fields() {
    constexpr auto record = R::fields();
    std::array<ArgField, record.size()> fields{};
    for (std::size_t i = 0; i < record.size(); ++i) fields[i] = record[i].field();
    return fields;
}

struct NoArgs {
    static constexpr std::array<RecordField<NoArgs>, 0> fields() { return {}; }
};

struct LayersArgs {
    std::optional<std::uint64_t> comp;

    static constexpr auto fields() {
        return std::array{
            RecordField<LayersArgs>{"comp", &LayersArgs::comp,
                                    "The composition id from list_comps. Default: the one in view."},
        };
    }
};

struct AddLayerArgs {
    std::string kind;
    std::optional<std::string> name;
    std::optional<std::string> color;

    static constexpr auto fields() {
        return std::array{
            RecordField<AddLayerArgs>{"kind", &AddLayerArgs::kind, "solid, shape, null, adjustment, camera or light."},
            RecordField<AddLayerArgs>{"name", &AddLayerArgs::name, "The layer's name. Optional."},
            RecordField<AddLayerArgs>{"color", &AddLayerArgs::color,
                                      "A colour as #RRGGBB for solids and shapes. Optional."},
        };
    }
};

struct AddTextArgs {
    std::string text;
    std::optional<double> size;
    std::optional<std::string> color;
    std::optional<ArgPair> position;

    static constexpr auto fields() {
        return std::array{
            RecordField<AddTextArgs>{"text", &AddTextArgs::text,
                                     "The text; line breaks as \\n. At most 2000 characters."},
            RecordField<AddTextArgs>{"size", &AddTextArgs::size,
                                     "Size in pixels, 4 to 600. Default: a tenth of the composition's height."},
            RecordField<AddTextArgs>{"color", &AddTextArgs::color, "Colour as #RRGGBB. Default white."},
            RecordField<AddTextArgs>{
                "position", &AddTextArgs::position,
                "Where its baseline centre goes, in composition pixels [x, y]. Default: the middle."},
        };
    }
};

struct KeyArgs {
    std::uint64_t layer = 0;
    std::string property;
    double time = 0;  // composition seconds
    platform::json::Value value;  // judged by the tool
    std::optional<std::string> ease;

    static constexpr auto fields() {
        return std::array{
            RecordField<KeyArgs>{"layer", &KeyArgs::layer, "The layer id from list_layers."},
            RecordField<KeyArgs>{"property", &KeyArgs::property, "position, scale, rotation, opacity or anchor."},
            RecordField<KeyArgs>{"time", &KeyArgs::time, "Seconds of the composition."},
            RecordField<KeyArgs>{
                "value", &KeyArgs::value,
                "position and anchor: [x, y]; scale: percent; rotation: degrees; opacity: percent 0 to 100."},
            RecordField<KeyArgs>{"ease", &KeyArgs::ease, "even, smooth (default) or jump."},
        };
    }
};

struct PresetArgs {
    std::uint64_t layer = 0;
    std::string preset;
    std::optional<double> at;  // composition seconds
    std::optional<double> seconds;

    static constexpr auto fields() {
        return std::array{
            RecordField<PresetArgs>{"layer", &PresetArgs::layer, "The layer id from list_layers."},
            RecordField<PresetArgs>{
                "preset", &PresetArgs::preset,
                "fade-in, slide-up, pop, slide-left, spin-in, blur-in, bounce, fade-out, shrink, slide-down, "
                "fade-in-out, typewriter, letters-rise, tracking-in, words, slow-zoom, wiggle, pulse, spin or loop."},
            RecordField<PresetArgs>{"at", &PresetArgs::at,
                                    "Where it starts, in seconds of the composition. Default: the playhead."},
            RecordField<PresetArgs>{"seconds", &PresetArgs::seconds,
                                    "How long it takes in seconds, 0.1 to 10. Default 1."},
        };
    }
};

struct RenderArgs {
    std::optional<std::string> format;
    bool whole = false;

    static constexpr auto fields() {
        return std::array{
            RecordField<RenderArgs>{"format", &RenderArgs::format,
                                    "h264 (default), hevc, prores4444, prores, hevc-alpha, gif or lottie."},
            RecordField<RenderArgs>{"whole", &RenderArgs::whole,
                                    "Render the whole composition rather than its work area. Default false."},
        };
    }
};

}  // namespace ai
