#pragma once
// The field lists of a composition and of its frame rate and dizore-blur settings.

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "fields/layer_fields.hpp"
#include "model/project.hpp"

namespace model {

namespace fields {

// The background colour; one that is not finite is refused on writing.
struct BackgroundCodec {
    static ReadStatus read(const Value& v, Color& out, const ReadStyle& style);
    static void write(RecordWriter& o, std::string_view key, const Color& color);
};

// The layers: in an outline of the text, each one parsed from the text it left out.
struct LayersCodec {
    static ReadStatus read_first(std::span<const Value> elements, Layers& out, const ReadStyle& style,
                                 std::size_t keep);
    static void write(RecordWriter& o, std::string_view key, const Layers& layers);
};

// The work area: [start, end]; ends that are not finite are refused on writing.
struct WorkAreaCodec {
    static ReadStatus read(const Value& v, std::optional<std::pair<double, double>>& out, const ReadStyle& style);
    static void write(RecordWriter& o, std::string_view key, const std::pair<double, double>& area);
};

}  // namespace fields

constexpr auto fields_of(const Rate*) {
    using namespace fields;
    return record<Rate>("struct Rate", Forms::ObjectOrArray, field("num", &Rate::num, Absence::Required),
                        field("den", &Rate::den, Absence::Required));
}

constexpr auto fields_of(const DizoreBlur*) {
    using namespace fields;
    return record<DizoreBlur>("struct DizoreBlur", Forms::ObjectOrArray,
                              field("shutter_angle", &DizoreBlur::shutter_angle, Absence::Required),
                              field("shutter_phase", &DizoreBlur::shutter_phase, Absence::Required),
                              field("samples", &DizoreBlur::samples, Absence::Required));
}

constexpr auto fields_of(const Composition*) {
    using C = Composition;
    using namespace fields;
    return record<C>("struct Composition", Forms::ObjectOnly, field("id", &C::id, Absence::Required),
                     field("name", &C::name, Absence::Default), field("width", &C::width, Absence::Required),
                     field("height", &C::height, Absence::Required), field<Nested>("rate", &C::rate, Absence::Required),
                     field("duration", &C::duration, Absence::Required),
                     field<BackgroundCodec>("background", &C::background, Absence::Default),
                     field<Nested>("dizore_blur", &C::dizore_blur, Absence::Default),
                     field<Bounded<limits::kLayers, LayersCodec>>("layers", &C::layers, Absence::Default),
                     field<WorkAreaCodec>("work_area", &C::work_area, Absence::Empty),
                     unless_default<Bounded<limits::kCompMarkers>>("markers", &C::markers),
                     field("active_camera", &C::active_camera, Absence::Empty));
}

}  // namespace model
