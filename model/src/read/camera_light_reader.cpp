// The camera and light contents.

#include "animation/param_read.hpp"
#include "model/enum_names.hpp"
#include "read/readers.hpp"

namespace model::doc_read {

namespace {

using animation::read_param;

// The array form gives values by position, so the order of these entries is part of the format:
// moving one changes what existing arrays mean. No entry is required, so a camera may leave out
// every one of them.
constexpr Field<Camera> kCameraFields[] = {
    {"two_node", Absence::Default, into<&Camera::two_node, read_bool>},
    {"zoom", Absence::Default, param_field<&Camera::zoom>},
    {"point_of_interest", Absence::Default, param_field<&Camera::point_of_interest>},
    {"depth_of_field", Absence::Default, into<&Camera::depth_of_field, read_bool>},
    {"focus_distance", Absence::Default, param_field<&Camera::focus_distance>},
    {"aperture", Absence::Default, param_field<&Camera::aperture>},
    {"blur_level", Absence::Default, param_field<&Camera::blur_level>},
};
constexpr RecordShape<Camera> kCamera{"struct Camera", Forms::ObjectOrArray, kCameraFields};

// "kind" is the light's own kind, looked up in kLightKindNames, and is separate from the "type"
// that names the layer's content. "color" is the one required field. The order matters here too,
// and "reach" stands last so that shorter arrays remain readable.
constexpr Field<Light> kLightFields[] = {
    {"kind", Absence::Default, into<&Light::kind, word<LightKind, kLightKindNames>>},
    {"color", Absence::Required, param_field<&Light::color>},
    {"intensity", Absence::Default, param_field<&Light::intensity>},
    {"point_of_interest", Absence::Default, param_field<&Light::point_of_interest>},
    {"cone_angle", Absence::Default, param_field<&Light::cone_angle>},
    {"cone_feather", Absence::Default, param_field<&Light::cone_feather>},
    // Null means no reach; an array may end before it.
    {"reach", Absence::Default,
     [](const Value& v, Light& l, const ReadStyle& s) {
         // Read by hand because null is a value here: it leaves the light without a reach, while
         // anything else is read as an animated number.
         return store(l.reach, read_nullable(v, s, read_param<double>));
     }},
};
constexpr RecordShape<Light> kLight{"struct Light", Forms::ObjectOrArray, kLightFields};

}  // namespace

Read<Camera> read_camera_body(const Value& content) {
    return read_tagged_whole(content, kCamera, kParams);
}

Read<Light> read_light_body(const Value& content) {
    return read_tagged_whole(content, kLight, kParams);
}

}  // namespace model::doc_read
