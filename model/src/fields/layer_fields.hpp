#pragma once
// The field lists of a layer and of the records that belong to it alone: its transform,
// masks, track matte, material and markers.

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

// The transform: anything but an object or an array is refused in the layer's style; its
// fields are read in the style of masks.
struct TransformCodec {
    static ReadStatus read(const Value& v, Transform3& out, const ReadStyle& style);
    static void write(RecordWriter& o, std::string_view key, const Transform3& transform) {
        Nested<>::write(o, key, transform);
    }
};

// The effect stack, which the effect reader and writer word their own way.
struct EffectsCodec {
    static ReadStatus read(const Value& v, std::vector<EffectNode>& out, const ReadStyle& style);
    static void write(RecordWriter& o, std::string_view key, const std::vector<EffectNode>& effects);
};

}  // namespace fields

constexpr auto fields_of(const Transform3*) {
    using namespace fields;
    return record<Transform3>("struct Transform3", Forms::ObjectOrArray,
                              field("anchor", &Transform3::anchor, Absence::Default),
                              field("position", &Transform3::position, Absence::Default),
                              field("scale", &Transform3::scale, Absence::Default),
                              field("rotation", &Transform3::rotation, Absence::Default),
                              field("rotation_x", &Transform3::rotation_x, Absence::Default),
                              field("rotation_y", &Transform3::rotation_y, Absence::Default),
                              field("orientation", &Transform3::orientation, Absence::Default),
                              field("opacity", &Transform3::opacity, Absence::Default));
}

constexpr auto fields_of(const Mask*) {
    using namespace fields;
    return record<Mask>("struct Mask", Forms::ObjectOrArray, field("path", &Mask::path, Absence::Required),
                        field<Word<kMaskModeNames>>("mode", &Mask::mode, Absence::Default),
                        unless_default("inverted", &Mask::inverted),
                        field("feather", &Mask::feather, Absence::Default),
                        field("opacity", &Mask::opacity, Absence::Default),
                        field("expansion", &Mask::expansion, Absence::Default));
}

constexpr auto fields_of(const Matte*) {
    using namespace fields;
    return record<Matte>("struct Matte", Forms::ObjectOrArray, field("layer", &Matte::layer, Absence::Required),
                         field<Word<kMatteModeNames>>("mode", &Matte::mode, Absence::Required));
}

constexpr auto fields_of(const Material*) {
    using namespace fields;
    return record<Material>("struct Material", Forms::ObjectOrArray,
                            unless_default("accepts_lights", &Material::accepts_lights),
                            unless_default("ambient", &Material::ambient),
                            unless_default("diffuse", &Material::diffuse));
}

constexpr auto fields_of(const Marker*) {
    using namespace fields;
    return record<Marker>("struct Marker", Forms::ObjectOrArray, field("time", &Marker::time, Absence::Required),
                          unless_default("duration", &Marker::duration), unless_default("label", &Marker::label));
}

// Masks and mattes are read in the style of masks, the rest in the layer's.
constexpr auto fields_of(const Layer*) {
    using namespace fields;
    return record<Layer>(
        "struct Layer", Forms::ObjectOnly, field("id", &Layer::id, Absence::Required),
        unless_default("name", &Layer::name),
        field<Word<kLabelColorNames>>("label", &Layer::label, Absence::Default),
        field<ContentCodec>("content", &Layer::content, Absence::Required),
        field("in_point", &Layer::in_point, Absence::Required), field("out_point", &Layer::out_point, Absence::Required),
        unless_default("start", &Layer::start), unless_default("stretch", &Layer::stretch),
        unless_default("reversed", &Layer::reversed), field("time_remap", &Layer::time_remap, Absence::Empty),
        field("parent", &Layer::parent, Absence::Empty),
        field<TransformCodec>("transform", &Layer::transform, Absence::Default),
        unless_default("three_d", &Layer::three_d), unless_default("visible", &Layer::visible),
        unless_default("solo", &Layer::solo), unless_default("locked", &Layer::locked),
        unless_default("shy", &Layer::shy), unless_default("dizore_blur", &Layer::dizore_blur),
        unless_default("effects_on", &Layer::effects_on),
        field<Word<kBlendModeNames>>("blend", &Layer::blend, Absence::Default),
        field<Nested<&doc_read::kMasks>>("matte", &Layer::matte, Absence::Empty),
        unless_default<Records<&doc_read::kMasks>>("masks", &Layer::masks),
        unless_default<EffectsCodec>("effects", &Layer::effects),
        field<Nested<>>("material", &Layer::material, Absence::Default),
        unless_default<Records<>>("markers", &Layer::markers));
}

}  // namespace model
