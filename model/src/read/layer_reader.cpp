// The layer object with its flags, timing, lists, material and markers.

#include "animation/param_read.hpp"
#include "model/enum_names.hpp"
#include "model/read/effect_reader.hpp"
#include "model/read/layer_reader.hpp"
#include "readers.hpp"

namespace model {

namespace doc_read {
namespace {

constexpr Field<Material> kMaterialFields[] = {
    {"accepts_lights", Absence::Default,
     [](const Value& v, Material& m, const ReadStyle& s) { return store(m.accepts_lights, read_bool(v, s)); }},
    {"ambient", Absence::Default,
     [](const Value& v, Material& m, const ReadStyle& s) { return store(m.ambient, read_f64(v, s)); }},
    {"diffuse", Absence::Default,
     [](const Value& v, Material& m, const ReadStyle& s) { return store(m.diffuse, read_f64(v, s)); }},
};
constexpr RecordShape<Material> kMaterial{"struct Material", "struct Material with 3 elements", kMaterialFields};

constexpr Field<Marker> kMarkerFields[] = {
    {"time", Absence::Required,
     [](const Value& v, Marker& m, const ReadStyle& s) { return store(m.time, read_f64(v, s)); }},
    {"duration", Absence::Default,
     [](const Value& v, Marker& m, const ReadStyle& s) { return store(m.duration, read_f64(v, s)); }},
    {"label", Absence::Default,
     [](const Value& v, Marker& m, const ReadStyle& s) { return store(m.label, read_string(v, s)); }},
};
constexpr RecordShape<Marker> kMarker{"struct Marker", "struct Marker with 3 elements", kMarkerFields};

Read<Mask> read_mask_element(const Value& v, const ReadStyle&) {
    return read_mask(v);
}

// The effect stack goes to the effect reader, which words its parameters its own way.
Read<std::vector<EffectNode>> read_effects(const Value& v, const ReadStyle& style) {
    if (!v.is_array()) return tl::unexpected(platform::json::invalid_type(v, "a sequence", style));
    return read_effect_list(v.get_ref<const Value::array_t&>(), kParams);
}

constexpr Field<Layer> kLayerFields[] = {
    {"id", Absence::Required, [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.id, read_u64(v, s)); }},
    {"name", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.name, read_string(v, s)); }},
    {"label", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) {
         return store(l.label, read_enum<LabelColor>(v, kLabelColorNames, s));
     }},
    {"content", Absence::Required,
     [](const Value& v, Layer& l, const ReadStyle&) { return store(l.content, read_content(v)); }},
    {"in_point", Absence::Required,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.in_point, read_f64(v, s)); }},
    {"out_point", Absence::Required,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.out_point, read_f64(v, s)); }},
    {"start", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.start, read_f64(v, s)); }},
    {"stretch", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.stretch, read_f64(v, s)); }},
    {"reversed", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.reversed, read_bool(v, s)); }},
    {"time_remap", Absence::Empty,
     [](const Value& v, Layer& l, const ReadStyle&) {
         return store(l.time_remap, animation::read_prop<double>(v, kParams, kMasks));
     }},
    {"parent", Absence::Empty,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.parent, read_u64(v, s)); }},
    {"transform", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) -> ReadStatus {
         if (!v.is_object() && !v.is_array()) {
             return tl::unexpected(platform::json::invalid_type(v, "struct Transform3", s));
         }
         return store(l.transform, read_transform(v));
     }},
    {"three_d", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.three_d, read_bool(v, s)); }},
    {"visible", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.visible, read_bool(v, s)); }},
    {"solo", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.solo, read_bool(v, s)); }},
    {"locked", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.locked, read_bool(v, s)); }},
    {"shy", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.shy, read_bool(v, s)); }},
    {"dizore_blur", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.dizore_blur, read_bool(v, s)); }},
    {"effects_on", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.effects_on, read_bool(v, s)); }},
    {"blend", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) {
         return store(l.blend, read_enum<BlendMode>(v, kBlendModeNames, s));
     }},
    {"matte", Absence::Empty,
     [](const Value& v, Layer& l, const ReadStyle&) { return store(l.matte, read_matte(v)); }},
    {"masks", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) {
         return store(l.masks, platform::json::read_list(v, s, read_mask_element));
     }},
    {"effects", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.effects, read_effects(v, s)); }},
    {"material", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle& s) { return store(l.material, read_whole(v, kMaterial, s)); }},
    {"markers", Absence::Default,
     [](const Value& v, Layer& l, const ReadStyle&) { return store(l.markers, read_markers(v)); }},
};
constexpr RecordShape<Layer> kLayer{"struct Layer", "", kLayerFields,
                                    [](Layer& l, const std::string& key, const Value& v) { l.extra.entries[key] = v; }};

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
