#pragma once
// The field lists of a layer's contents: the kinds with fields of their own, cameras and
// lights. Text contents are in text_fields.hpp, shape items in shape_item_fields.hpp.

#include "fields/shape_item_fields.hpp"
#include "fields/text_fields.hpp"
#include "model/content.hpp"

namespace model {

namespace content {

// The bodies of contents are read in their own style; a content parameter's keys in the
// structure's, an "expr" beside them being ignored.
constexpr auto fields_of(const Solid*) {
    using namespace fields;
    return record_in<Solid>(doc_read::kContentBody, "struct variant Content::Solid", Forms::ObjectOrArray,
                            field("width", &Solid::width, Absence::Required),
                            field("height", &Solid::height, Absence::Required),
                            field<PlainIn<doc_read::kStructure>>("color", &Solid::color, Absence::Required));
}

constexpr auto fields_of(const Image*) {
    using namespace fields;
    return record_in<Image>(doc_read::kContentBody, "struct variant Content::Image", Forms::ObjectOrArray,
                            field("asset", &Image::asset, Absence::Required));
}

constexpr auto fields_of(const Video*) {
    using namespace fields;
    return record_in<Video>(doc_read::kContentBody, "struct variant Content::Video", Forms::ObjectOrArray,
                            field("asset", &Video::asset, Absence::Required));
}

constexpr auto fields_of(const Audio*) {
    using namespace fields;
    return record_in<Audio>(doc_read::kContentBody, "struct variant Content::Audio", Forms::ObjectOrArray,
                            field("asset", &Audio::asset, Absence::Required),
                            field<PlainIn<doc_read::kStructure>>("level", &Audio::level, Absence::Default));
}

constexpr auto fields_of(const Precomp*) {
    using namespace fields;
    return record_in<Precomp>(doc_read::kContentBody, "struct variant Content::Precomp", Forms::ObjectOrArray,
                              field("comp", &Precomp::comp, Absence::Required));
}

constexpr auto fields_of(const Shape*) {
    using namespace fields;
    return record_in<Shape>(doc_read::kContentBody, "struct variant Content::Shape", Forms::ObjectOrArray,
                            field<LayerItemsCodec>("items", &Shape::items, Absence::Default));
}

// Null and adjustment layers have no fields: an object's other keys are skipped, an
// array must end after the kind.
constexpr auto fields_of(const Null*) {
    using namespace fields;
    return record_in<Null>(doc_read::kContentBody, "struct variant Content::Null", Forms::ObjectOrArray);
}

constexpr auto fields_of(const Adjustment*) {
    using namespace fields;
    return record_in<Adjustment>(doc_read::kContentBody, "struct variant Content::Adjustment", Forms::ObjectOrArray);
}

}  // namespace content

constexpr auto fields_of(const Camera*) {
    using C = Camera;
    using namespace fields;
    return record_in<C>(
        doc_read::kParams, "struct Camera", Forms::ObjectOrArray, unless_default("two_node", &C::two_node),
        field("zoom", &C::zoom, Absence::Default), field("point_of_interest", &C::point_of_interest, Absence::Default),
        unless_default("depth_of_field", &C::depth_of_field),
        field("focus_distance", &C::focus_distance, Absence::Default),
        field("aperture", &C::aperture, Absence::Default), field("blur_level", &C::blur_level, Absence::Default));
}

// Null means no reach; an array may end before it.
constexpr auto fields_of(const Light*) {
    using L = Light;
    using namespace fields;
    return record_in<L>(doc_read::kParams, "struct Light", Forms::ObjectOrArray,
                        field<Word<kLightKindNames>>("kind", &L::kind, Absence::Default),
                        field("color", &L::color, Absence::Required),
                        field("intensity", &L::intensity, Absence::Default),
                        field("point_of_interest", &L::point_of_interest, Absence::Default),
                        field("cone_angle", &L::cone_angle, Absence::Default),
                        field("cone_feather", &L::cone_feather, Absence::Default),
                        field<OrNull<>>("reach", &L::reach, Absence::Default));
}

}  // namespace model
