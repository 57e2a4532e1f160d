/*
 * Describes records as constexpr lists built by fields_of overloads, where an entry ties a key to
 * a member and says how a missing key is treated. The pointer parameter is unnamed and serves only
 * to pick the overload by type. Where a member needs its own treatment, the entry names a codec, a
 * type with static reading and writing functions; the layer's list plugs in the three declared
 * here. That list also ties in the other records, which are members of the layer.
 */
#pragma once
// The field lists of a layer and of the records that belong to it alone: its transform,
// masks, track matte, material and markers.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "fields/field_list.hpp"
#include "model/enum_names.hpp"
#include "model/layer.hpp"

namespace model {

namespace fields {

// A layer's content: its kind's word under "type", then the kind's own keys.
struct ContentCodec {
    static ReadStatus read(const Value& v, Content& out, const ReadStyle& style);
    static void write(RecordWriter& o, std::string_view key, const Content& content);
};

// The transform: anything but an object or an array is refused in the layer's style
// before the transform's own is taken up.
struct TransformCodec {
    static ReadStatus read(const Value& v, Transform3& out, const ReadStyle& style);
    static void write(RecordWriter& o, std::string_view key, const Transform3& transform) {
        // Only reading has the extra check on the value's form, so writing is left to Nested as it
        // stands.
        Nested::write(o, key, transform);
    }
};

// The effect stack, which the effect reader and writer word their own way.
struct EffectsCodec {
    // Takes an array's elements and a count instead of one value, because the layer's list hands
    // this codec to Bounded together with limits::kEffects. TextKeysCodec and NumbersCodec share
    // the signature, so the three have to change together.
    static ReadStatus read_first(std::span<const Value> elements, std::vector<EffectNode>& out, const ReadStyle& style,
                                 std::size_t keep);
    static void write(RecordWriter& o, std::string_view key, const std::vector<EffectNode>& effects);
};

}  // namespace fields

constexpr auto fields_of(const Transform3*) {
    using T = Transform3;
    using namespace fields;
    // An array has no keys, so in the array form the order of this list ties elements to members:
    // the first is the anchor, the second the position. Inserting or moving an entry changes what
    // such arrays mean.
    return record_in<T>(
        doc_read::kMasks, "struct Transform3", Forms::ObjectOrArray, field("anchor", &T::anchor, Absence::Default),
        field("position", &T::position, Absence::Default), field("scale", &T::scale, Absence::Default),
        field("rotation", &T::rotation, Absence::Default), field("rotation_x", &T::rotation_x, Absence::Default),
        field("rotation_y", &T::rotation_y, Absence::Default), field("orientation", &T::orientation, Absence::Default),
        field("opacity", &T::opacity, Absence::Default));
}

constexpr auto fields_of(const Mask*) {
    using namespace fields;
    // The path alone is Required; a mask that gives no mode takes the default one.
    return record_in<Mask>(
        doc_read::kMasks, "struct Mask", Forms::ObjectOrArray, field("path", &Mask::path, Absence::Required),
        field<Word<kMaskModeNames>>("mode", &Mask::mode, Absence::Default), unless_default("inverted", &Mask::inverted),
        field("feather", &Mask::feather, Absence::Default), field("opacity", &Mask::opacity, Absence::Default),
        field("expansion", &Mask::expansion, Absence::Default));
}

constexpr auto fields_of(const Matte*) {
    using namespace fields;
    // Both keys are Required, unlike a mask's mode. A layer without a matte leaves out the whole
    // record, which its own list allows with Absence::Empty.
    return record_in<Matte>(doc_read::kMasks, "struct Matte", Forms::ObjectOrArray,
                            field("layer", &Matte::layer, Absence::Required),
                            field<Word<kMatteModeNames>>("mode", &Matte::mode, Absence::Required));
}

constexpr auto fields_of(const Material*) {
    using namespace fields;
    // No key is Required, and the layer's list gives the record itself Absence::Default, so a
    // layer can leave out single keys or the whole material.
    return record<Material>(
        "struct Material", Forms::ObjectOrArray, unless_default("accepts_lights", &Material::accepts_lights),
        unless_default("ambient", &Material::ambient), unless_default("diffuse", &Material::diffuse));
}

constexpr auto fields_of(const Marker*) {
    using namespace fields;
    // The time is the one Required key.
    return record<Marker>("struct Marker", Forms::ObjectOrArray, field("time", &Marker::time, Absence::Required),
                          unless_default("duration", &Marker::duration), unless_default("label", &Marker::label));
}

constexpr auto fields_of(const Layer*) {
    using L = Layer;
    using namespace fields;
    // The layer is ObjectOnly, so it has no array form, unlike the other records here. The
    // smallest layer gives four keys: id, content, in_point and out_point. Absence::Empty marks
    // the members that may hold nothing (time_remap, parent, matte), while Absence::Default falls
    // back to a value. Masks, effects and markers each carry their limit in the entry.
    return record_in<L>(
        doc_read::kStructure, "struct Layer", Forms::ObjectOnly, field("id", &L::id, Absence::Required),
        unless_default("name", &L::name), field<Word<kLabelColorNames>>("label", &L::label, Absence::Default),
        field<ContentCodec>("content", &L::content, Absence::Required),
        field("in_point", &L::in_point, Absence::Required), field("out_point", &L::out_point, Absence::Required),
        unless_default("start", &L::start), unless_default("stretch", &L::stretch),
        unless_default("reversed", &L::reversed), field("time_remap", &L::time_remap, Absence::Empty),
        field("parent", &L::parent, Absence::Empty),
        field<TransformCodec>("transform", &L::transform, Absence::Default), unless_default("three_d", &L::three_d),
        unless_default("visible", &L::visible), unless_default("solo", &L::solo), unless_default("locked", &L::locked),
        unless_default("shy", &L::shy), unless_default("dizore_blur", &L::dizore_blur),
        unless_default("effects_on", &L::effects_on),
        field<Word<kBlendModeNames>>("blend", &L::blend, Absence::Default),
        field<Nested>("matte", &L::matte, Absence::Empty), unless_default<Bounded<limits::kMasks>>("masks", &L::masks),
        unless_default<Bounded<limits::kEffects, EffectsCodec>>("effects", &L::effects),
        field<Nested>("material", &L::material, Absence::Default),
        unless_default<Bounded<limits::kLayerMarkers>>("markers", &L::markers));
}

}  // namespace model
