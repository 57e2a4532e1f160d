// The layer object with its flags, timing, lists, material and markers.

#include "animation/param_read.hpp"
#include "model/enum_names.hpp"
#include "model/read/effect_reader.hpp"
#include "model/read/layer_reader.hpp"
#include "read/readers.hpp"

namespace model {

namespace doc_read {
namespace {

constexpr Field<Material> kMaterialFields[] = {
    {"accepts_lights", Absence::Default, into<&Material::accepts_lights, read_bool>},
    {"ambient", Absence::Default, into<&Material::ambient, read_f64>},
    {"diffuse", Absence::Default, into<&Material::diffuse, read_f64>},
};
constexpr RecordShape<Material> kMaterial{"struct Material", Forms::ObjectOrArray, kMaterialFields};

constexpr Field<Marker> kMarkerFields[] = {
    {"time", Absence::Required, into<&Marker::time, read_f64>},
    {"duration", Absence::Default, into<&Marker::duration, read_f64>},
    {"label", Absence::Default, into<&Marker::label, read_string>},
};
constexpr RecordShape<Marker> kMarker{"struct Marker", Forms::ObjectOrArray, kMarkerFields};

Read<Mask> read_mask_element(const Value& v, const ReadStyle&) {
    return read_mask(v);
}

// The effect stack goes to the effect reader, which words its parameters its own way.
Read<std::vector<EffectNode>> read_effects(const Value& v, const ReadStyle& style) {
    if (!v.is_array()) return tl::unexpected(platform::json::invalid_type(v, "a sequence", style));
    return read_effect_list(v.items(), kParams);
}

constexpr Field<Layer> kLayerFields[] = {
    {"id", Absence::Required, into<&Layer::id, read_u64>},
    {"name", Absence::Default, into<&Layer::name, read_string>},
    {"label", Absence::Default, into<&Layer::label, word<LabelColor, kLabelColorNames>>},
    {"content", Absence::Required,
     [](const Value& v, Layer& l, const ReadStyle&) { return store(l.content, read_content(v)); }},
    {"in_point", Absence::Required, into<&Layer::in_point, read_f64>},
    {"out_point", Absence::Required, into<&Layer::out_point, read_f64>},
    {"start", Absence::Default, into<&Layer::start, read_f64>},
    {"stretch", Absence::Default, into<&Layer::stretch, read_f64>},
    {"reversed", Absence::Default, into<&Layer::reversed, read_bool>},
    {"time_remap", Absence::Empty,
     [](const Value& v, Layer& l, const ReadStyle&) {
         return store(l.time_remap, animation::read_prop<double>(v, kParams, kMasks));
     }},
    {"parent", Absence::Empty, into<&Layer::parent, read_u64>},
    {"transform", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) -> ReadStatus {
         if (!v.is_object() && !v.is_array()) {
             return tl::unexpected(platform::json::invalid_type(v, "struct Transform3", s));
         }
         return store(l.transform, read_transform(v));
     }},
    {"three_d", Absence::Default, into<&Layer::three_d, read_bool>},
    {"visible", Absence::Default, into<&Layer::visible, read_bool>},
    {"solo", Absence::Default, into<&Layer::solo, read_bool>},
    {"locked", Absence::Default, into<&Layer::locked, read_bool>},
    {"shy", Absence::Default, into<&Layer::shy, read_bool>},
    {"dizore_blur", Absence::Default, into<&Layer::dizore_blur, read_bool>},
    {"effects_on", Absence::Default, into<&Layer::effects_on, read_bool>},
    {"blend", Absence::Default, into<&Layer::blend, word<BlendMode, kBlendModeNames>>},
    {"matte", Absence::Empty,
     [](const Value& v, Layer& l, const ReadStyle&) { return store(l.matte, read_matte(v)); }},
    {"masks", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) {
         return store(l.masks, platform::json::read_list(v, s, read_mask_element));
     }},
    {"effects", Absence::Default, into<&Layer::effects, read_effects>},
    {"material", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.material, read_whole(v, kMaterial, s)); }},
    {"markers", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle&) { return store(l.markers, read_markers(v)); }},
};
constexpr RecordShape<Layer> kLayer{"struct Layer", Forms::ObjectOnly, kLayerFields, keep_extra<Layer>};

}  // namespace
}  // namespace doc_read

platform::json::Read<Layer> read_layer(const platform::json::Value& v) {
    return doc_read::read_whole(v, doc_read::kLayer, doc_read::kStructure);
}

platform::json::Read<std::vector<Marker>> read_markers(const platform::json::Value& v) {
    return platform::json::read_list(v, doc_read::kStructure, [](const doc_read::Value& item, const doc_read::ReadStyle& s) {
        return doc_read::read_whole(item, doc_read::kMarker, s);
    });
}

}  // namespace model
