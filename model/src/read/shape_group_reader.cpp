// Groups with their transform, and repeaters.

#include "model/read/shape_reader.hpp"

#include "read/shape_fields.hpp"

namespace model {
namespace shape_read {
namespace {

using platform::json::read_bool;
using platform::json::read_string;

Read<ShapeTransform> transform(const Value& v, const ReadStyle& style) {
    return platform::json::read_whole(v, kShapeTransform, style);
}

// The keys come from kShapeTransformKeys by index, the same array shape_transform_field_from_str
// searches. Reordering that array without moving these rows would tie a key to the wrong member.
constexpr Field<ShapeTransform> kTransformFields[] = {
    {kShapeTransformKeys[0], Absence::Default, param_field<&ShapeTransform::anchor>},
    {kShapeTransformKeys[1], Absence::Default, param_field<&ShapeTransform::position>},
    {kShapeTransformKeys[2], Absence::Default, param_field<&ShapeTransform::scale>},
    {kShapeTransformKeys[3], Absence::Default, param_field<&ShapeTransform::rotation>},
    {kShapeTransformKeys[4], Absence::Default, param_field<&ShapeTransform::opacity>},
};

// "items" closes a loop: a group's items are read by `items`, which may meet further groups. No
// key is required, so {} is a valid group.
constexpr Field<Group> kGroupFields[] = {
    {"name", Absence::Default, into<&Group::name, read_string>},
    {"items", Absence::Default, into<&Group::items, items>},
    {"transform", Absence::Default, into<&Group::transform, transform>},
    {"visible", Absence::Default, into<&Group::visible, read_bool>},
};

constexpr Field<Repeater> kRepeaterFields[] = {
    {"copies", Absence::Required, param_field<&Repeater::copies>},
    {"offset", Absence::Default, param_field<&Repeater::offset>},
    {"anchor", Absence::Default, param_field<&Repeater::anchor>},
    {"position", Absence::Default, param_field<&Repeater::position>},
    {"scale", Absence::Default, param_field<&Repeater::scale>},
    {"rotation", Absence::Default, param_field<&Repeater::rotation>},
    {"start_opacity", Absence::Default, param_field<&Repeater::start_opacity>},
    {"end_opacity", Absence::Default, param_field<&Repeater::end_opacity>},
    {"below", Absence::Default, into<&Repeater::below, read_bool>},
};

}  // namespace

// The records without a required key never show their length text.
constinit const RecordShape<ShapeTransform> kShapeTransform{
    "struct ShapeTransform", Forms::ObjectOrArray, kTransformFields};
constinit const RecordShape<Group> kGroup{"struct Group", Forms::ObjectOrArray, kGroupFields};
// "copies" is the one key a repeater can't leave out. constinit makes the shape ready before any
// dynamic initialisation, so readers in other source files can use it without regard to start-up
// order.
constinit const RecordShape<Repeater> kRepeater{"struct Repeater", Forms::ObjectOrArray,
                                                kRepeaterFields};

}  // namespace shape_read

using platform::json::Read;
using shape_read::Value;

// The index found is cast straight to the enum, so the enumerators must follow the order of the
// keys: a match at index 2 gives the enumerator of value 2. An unknown key is no error and gives
// Ignored.
ShapeTransformField shape_transform_field_from_str(std::string_view key) {
    for (std::size_t i = 0; i < std::size(kShapeTransformKeys); ++i) {
        if (kShapeTransformKeys[i] == key) return static_cast<ShapeTransformField>(i);
    }
    return ShapeTransformField::Ignored;
}

Read<ShapeTransform> read_shape_transform_buffered(const Value& v) {
    return shape_read::transform(v, kShapeStyle);
}

}  // namespace model
