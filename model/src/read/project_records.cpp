// The project object, its files and its compositions with their small records.

#include "animation/param_read.hpp"
#include "limits_detail.hpp"
#include "model/enum_names.hpp"
#include "model/read/layer_reader.hpp"
#include "read/readers.hpp"

namespace model::doc_read {

namespace {

constexpr Field<Rate> kRateFields[] = {
    {"num", Absence::Required, into<&Rate::num, read_u32>},
    {"den", Absence::Required, into<&Rate::den, read_u32>},
};
constexpr RecordShape<Rate> kRate{"struct Rate", Forms::ObjectOrArray, kRateFields};

constexpr Field<DizoreBlur> kDizoreBlurFields[] = {
    {"shutter_angle", Absence::Required, into<&DizoreBlur::shutter_angle, read_f64>},
    {"shutter_phase", Absence::Required, into<&DizoreBlur::shutter_phase, read_f64>},
    {"samples", Absence::Required, into<&DizoreBlur::samples, read_u32>},
};
constexpr RecordShape<DizoreBlur> kDizoreBlur{"struct DizoreBlur", Forms::ObjectOrArray,
                                              kDizoreBlurFields};

Read<std::pair<double, double>> read_work_area(const Value& v, const ReadStyle& style) {
    double ends[2] = {};
    auto r = platform::json::read_f64_tuple(v, ends, style);
    if (!r) return tl::unexpected(std::move(r.error()));
    return std::pair{ends[0], ends[1]};
}

// An element of "layers": in an outline, the stand-in of the layer's text.
Read<Layer> read_layer_element(const Value& v, const ReadStyle& style) {
    if (!style.deferred) return read_layer(v);
    auto tree = style.deferred->parse(v);
    if (!tree) return tl::unexpected(ReadError{tree.error().display()});
    return read_layer(**tree);
}

constexpr Field<Composition> kCompositionFields[] = {
    {"id", Absence::Required, into<&Composition::id, read_u64>},
    {"name", Absence::Default, into<&Composition::name, read_string>},
    {"width", Absence::Required, into<&Composition::width, read_u32>},
    {"height", Absence::Required, into<&Composition::height, read_u32>},
    {"rate", Absence::Required,
     [](const Value& v, Composition& c, const ReadStyle& s) { return store(c.rate, read_whole(v, kRate, s)); }},
    {"duration", Absence::Required, into<&Composition::duration, read_f64>},
    {"background", Absence::Default, into<&Composition::background, animation::read_value<Color>>},
    {"dizore_blur", Absence::Default,
     [](const Value& v, Composition& c, const ReadStyle& s) {
         return store(c.dizore_blur, read_whole(v, kDizoreBlur, s));
     }},
    {"layers", Absence::Default,
     [](const Value& v, Composition& c, const ReadStyle& s) {
         return store(c.layers, platform::json::read_list(v, s, read_layer_element, limits::kMaxLayers));
     }},
    {"work_area", Absence::Empty, into<&Composition::work_area, read_work_area>},
    {"markers", Absence::Default,
     [](const Value& v, Composition& c, const ReadStyle&) { return store(c.markers, read_markers(v)); }},
    {"active_camera", Absence::Empty, into<&Composition::active_camera, read_u64>},
};
constexpr RecordShape<Composition> kComposition{"struct Composition", Forms::ObjectOnly, kCompositionFields,
                                                keep_extra<Composition>};

constexpr Field<Asset> kAssetFields[] = {
    {"id", Absence::Required, into<&Asset::id, read_u64>},
    {"name", Absence::Default, into<&Asset::name, read_string>},
    {"kind", Absence::Default, into<&Asset::kind, word<AssetKind, kAssetKindNames>>},
    {"path", Absence::Empty, into<&Asset::path, read_string>},
    {"width", Absence::Default, into<&Asset::width, read_u32>},
    {"height", Absence::Default, into<&Asset::height, read_u32>},
    {"duration", Absence::Empty, into<&Asset::duration, read_f64>},
    // Resolved against the container's chunks before the records are read.
    {"embedded", Absence::Empty, [](const Value&, Asset&, const ReadStyle&) -> ReadStatus { return {}; }},
};
constexpr RecordShape<Asset> kAsset{"struct Asset", Forms::ObjectOnly, kAssetFields, keep_extra<Asset>};

constexpr Field<Project> kProjectFields[] = {
    {"comps", Absence::Default,
     [](const Value& v, Project& p, const ReadStyle& s) {
         return store(p.comps, platform::json::read_list(v, s, [](const Value& item, const ReadStyle& st) {
                          return read_whole(item, kComposition, st);
                      }));
     }},
    {"assets", Absence::Default,
     [](const Value& v, Project& p, const ReadStyle& s) {
         return store(p.assets, platform::json::read_list(v, s, [](const Value& item, const ReadStyle& st) {
                          return read_whole(item, kAsset, st);
                      }));
     }},
    {"main", Absence::Empty, into<&Project::main, read_u64>},
};
constexpr RecordShape<Project> kProject{"struct Project", Forms::ObjectOnly, kProjectFields, keep_extra<Project>};

}  // namespace

Read<Project> read_project_record(const Value& v, platform::json::DeferredValues* layers) {
    ReadStyle style = kStructure;
    style.deferred = layers;
    return read_whole(v, kProject, style);
}

}  // namespace model::doc_read
