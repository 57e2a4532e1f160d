// A layer's transform, masks and track matte.

#include "animation/param_read.hpp"
#include "model/enum_names.hpp"
#include "read/readers.hpp"

namespace model::doc_read {

namespace {

// A transform property: its keys worded as parameters, its expression as a mask's records.
template <class T>
Read<Prop<T>> read_property(const Value& v) {
    return animation::read_prop<T>(v, kParams, kMasks);
}

// Every property may be left out. The lambdas ignore the style they are given, because
// read_property fixes its own two styles. The order of the entries counts: in the array form the
// fourth element is the rotation, the eighth the opacity.
constexpr Field<Transform3> kTransformFields[] = {
    {"anchor", Absence::Default,
     [](const Value& v, Transform3& t, const ReadStyle&) { return store(t.anchor, read_property<Vec3>(v)); }},
    {"position", Absence::Default,
     [](const Value& v, Transform3& t, const ReadStyle&) { return store(t.position, read_property<Vec3>(v)); }},
    {"scale", Absence::Default,
     [](const Value& v, Transform3& t, const ReadStyle&) { return store(t.scale, read_property<Vec3>(v)); }},
    {"rotation", Absence::Default,
     [](const Value& v, Transform3& t, const ReadStyle&) { return store(t.rotation, read_property<Angle>(v)); }},
    {"rotation_x", Absence::Default,
     [](const Value& v, Transform3& t, const ReadStyle&) { return store(t.rotation_x, read_property<Angle>(v)); }},
    {"rotation_y", Absence::Default,
     [](const Value& v, Transform3& t, const ReadStyle&) { return store(t.rotation_y, read_property<Angle>(v)); }},
    {"orientation", Absence::Default,
     [](const Value& v, Transform3& t, const ReadStyle&) { return store(t.orientation, read_property<Vec3>(v)); }},
    {"opacity", Absence::Default,
     [](const Value& v, Transform3& t, const ReadStyle&) { return store(t.opacity, read_property<double>(v)); }},
};
// ObjectOrArray takes the fields by key or by place, so a new field belongs at the end, where it
// leaves the places of the others alone.
constexpr RecordShape<Transform3> kTransform{"struct Transform3", Forms::ObjectOrArray,
                                             kTransformFields};

// A mask needs just its path. Mode and inverted are read as plain values, the other four through
// param_field.
constexpr Field<Mask> kMaskFields[] = {
    {"path", Absence::Required, param_field<&Mask::path>},
    {"mode", Absence::Default, into<&Mask::mode, word<MaskMode, kMaskModeNames>>},
    {"inverted", Absence::Default, into<&Mask::inverted, read_bool>},
    {"feather", Absence::Default, param_field<&Mask::feather>},
    {"opacity", Absence::Default, param_field<&Mask::opacity>},
    {"expansion", Absence::Default, param_field<&Mask::expansion>},
};
constexpr RecordShape<Mask> kMask{"struct Mask", Forms::ObjectOrArray, kMaskFields};

// Neither field has a default: a matte without a mode is refused, while a mask without one is
// read.
constexpr Field<Matte> kMatteFields[] = {
    {"layer", Absence::Required, into<&Matte::layer, read_u64>},
    {"mode", Absence::Required, into<&Matte::mode, word<MatteMode, kMatteModeNames>>},
};
constexpr RecordShape<Matte> kMatte{"struct Matte", Forms::ObjectOrArray, kMatteFields};

}  // namespace

// Faults in the record itself are worded by kMasks, those in a property's keys by kParams.
Read<Transform3> read_transform(const Value& v) {
    return read_whole(v, kTransform, kMasks);
}

Read<Mask> read_mask(const Value& v) {
    return read_whole(v, kMask, kMasks);
}

// The layer is read as a bare number; whether such a layer exists is not checked here.
Read<Matte> read_matte(const Value& v) {
    return read_whole(v, kMatte, kMasks);
}

}  // namespace model::doc_read
