// The camera and light contents.

#include "animation/param_read.hpp"
#include "model/enum_names.hpp"
#include "readers.hpp"

namespace model::doc_read {

namespace {

using animation::read_param;

constexpr Field<Camera> kCameraFields[] = {
    {"two_node", Absence::Default,
     [](const Value& v, Camera& c, const ReadStyle& s) { return store(c.two_node, read_bool(v, s)); }},
    {"zoom", Absence::Default,
     [](const Value& v, Camera& c, const ReadStyle& s) { return store(c.zoom, read_param<double>(v, s)); }},
    {"point_of_interest", Absence::Default,
     [](const Value& v, Camera& c, const ReadStyle& s) { return store(c.point_of_interest, read_param<Vec3>(v, s)); }},
    {"depth_of_field", Absence::Default,
     [](const Value& v, Camera& c, const ReadStyle& s) { return store(c.depth_of_field, read_bool(v, s)); }},
    {"focus_distance", Absence::Default,
     [](const Value& v, Camera& c, const ReadStyle& s) { return store(c.focus_distance, read_param<double>(v, s)); }},
    {"aperture", Absence::Default,
     [](const Value& v, Camera& c, const ReadStyle& s) { return store(c.aperture, read_param<double>(v, s)); }},
    {"blur_level", Absence::Default,
     [](const Value& v, Camera& c, const ReadStyle& s) { return store(c.blur_level, read_param<double>(v, s)); }},
};
constexpr RecordShape<Camera> kCamera{"struct Camera", "struct Camera with 7 elements", kCameraFields};

constexpr Field<Light> kLightFields[] = {
    {"kind", Absence::Default,
     [](const Value& v, Light& l, const ReadStyle& s) { return store(l.kind, read_enum<LightKind>(v, kLightKindNames, s)); }},
    {"color", Absence::Required,
     [](const Value& v, Light& l, const ReadStyle& s) { return store(l.color, read_param<Color>(v, s)); }},
    {"intensity", Absence::Default,
     [](const Value& v, Light& l, const ReadStyle& s) { return store(l.intensity, read_param<double>(v, s)); }},
    {"point_of_interest", Absence::Default,
     [](const Value& v, Light& l, const ReadStyle& s) { return store(l.point_of_interest, read_param<Vec3>(v, s)); }},
    {"cone_angle", Absence::Default,
     [](const Value& v, Light& l, const ReadStyle& s) { return store(l.cone_angle, read_param<double>(v, s)); }},
    {"cone_feather", Absence::Default,
     [](const Value& v, Light& l, const ReadStyle& s) { return store(l.cone_feather, read_param<double>(v, s)); }},
    // Null means no reach; an array may end before it.
    {"reach", Absence::Default,
     [](const Value& v, Light& l, const ReadStyle& s) {
         return store(l.reach, read_nullable(v, s, read_param<double>));
     }},
};
constexpr RecordShape<Light> kLight{"struct Light", "struct Light with 7 elements", kLightFields};

}  // namespace

Read<Camera> read_camera_body(const Value& content) {
    return read_tagged_whole(content, kCamera, kParams);
}

Read<Light> read_light_body(const Value& content) {
    return read_tagged_whole(content, kLight, kParams);
}

}  // namespace model::doc_read
