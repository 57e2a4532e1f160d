// The project object, its files and its compositions with their small records.

#include "animation/param_read.hpp"
#include "model/enum_names.hpp"
#include "model/read/layer_reader.hpp"
#include "readers.hpp"

namespace model::doc_read {

namespace {

// Keys that name no field are kept; a repeated one keeps its last value.
template <class R>
void keep_extra(R& out, const std::string& key, const Value& v) {
    out.extra.entries[key] = v;
}

constexpr Field<Rate> kRateFields[] = {
    {"num", Absence::Required, [](const Value& v, Rate& r, const ReadStyle& s) { return store(r.num, read_u32(v, s)); }},
    {"den", Absence::Required, [](const Value& v, Rate& r, const ReadStyle& s) { return store(r.den, read_u32(v, s)); }},
};
constexpr RecordShape<Rate> kRate{"struct Rate", "struct Rate with 2 elements", kRateFields};

constexpr Field<DizoreBlur> kDizoreBlurFields[] = {
    {"shutter_angle", Absence::Required,
     [](const Value& v, DizoreBlur& d, const ReadStyle& s) { return store(d.shutter_angle, read_f64(v, s)); }},
    {"shutter_phase", Absence::Required,
     [](const Value& v, DizoreBlur& d, const ReadStyle& s) { return store(d.shutter_phase, read_f64(v, s)); }},
    {"samples", Absence::Required,
     [](const Value& v, DizoreBlur& d, const ReadStyle& s) { return store(d.samples, read_u32(v, s)); }},
};
constexpr RecordShape<DizoreBlur> kDizoreBlur{"struct DizoreBlur", "struct DizoreBlur with 3 elements",
                                              kDizoreBlurFields};

Read<std::pair<double, double>> read_work_area(const Value& v, const ReadStyle& style) {
    double ends[2] = {};
    auto r = platform::json::read_f64_tuple(v, ends, style);
    if (!r) return tl::unexpected(std::move(r.error()));
    return std::pair{ends[0], ends[1]};
}

Read<Layer> read_layer_element(const Value& v, const ReadStyle&) {
    return read_layer(v);
}

constexpr Field<Composition> kCompositionFields[] = {
    {"id", Absence::Required,
     [](const Value& v, Composition& c, const ReadStyle& s) { return store(c.id, read_u64(v, s)); }},
    {"name", Absence::Default,
     [](const Value& v, Composition& c, const ReadStyle& s) { return store(c.name, read_string(v, s)); }},
    {"width", Absence::Required,
     [](const Value& v, Composition& c, const ReadStyle& s) { return store(c.width, read_u32(v, s)); }},
    {"height", Absence::Required,
     [](const Value& v, Composition& c, const ReadStyle& s) { return store(c.height, read_u32(v, s)); }},
    {"rate", Absence::Required,
     [](const Value& v, Composition& c, const ReadStyle& s) { return store(c.rate, read_whole(v, kRate, s)); }},
    {"duration", Absence::Required,
     [](const Value& v, Composition& c, const ReadStyle& s) { return store(c.duration, read_f64(v, s)); }},
    {"background", Absence::Default,
     [](const Value& v, Composition& c, const ReadStyle& s) {
         return store(c.background, animation::read_value<Color>(v, s));
     }},
    {"dizore_blur", Absence::Default,
     [](const Value& v, Composition& c, const ReadStyle& s) {
         return store(c.dizore_blur, read_whole(v, kDizoreBlur, s));
     }},
    {"layers", Absence::Default,
     [](const Value& v, Composition& c, const ReadStyle& s) {
         return store(c.layers, platform::json::read_list(v, s, read_layer_element));
     }},
    {"work_area", Absence::Empty,
     [](const Value& v, Composition& c, const ReadStyle& s) { return store(c.work_area, read_work_area(v, s)); }},
    {"markers", Absence::Default,
     [](const Value& v, Composition& c, const ReadStyle&) { return store(c.markers, read_markers(v)); }},
    {"active_camera", Absence::Empty,
     [](const Value& v, Composition& c, const ReadStyle& s) { return store(c.active_camera, read_u64(v, s)); }},
};
constexpr RecordShape<Composition> kComposition{"struct Composition", "", kCompositionFields,
                                                keep_extra<Composition>};

constexpr Field<Asset> kAssetFields[] = {
    {"id", Absence::Required, [](const Value& v, Asset& a, const ReadStyle& s) { return store(a.id, read_u64(v, s)); }},
    {"name", Absence::Default,
     [](const Value& v, Asset& a, const ReadStyle& s) { return store(a.name, read_string(v, s)); }},
    {"kind", Absence::Default,
     [](const Value& v, Asset& a, const ReadStyle& s) {
         return store(a.kind, read_enum<AssetKind>(v, kAssetKindNames, s));
     }},
    {"path", Absence::Empty,
     [](const Value& v, Asset& a, const ReadStyle& s) { return store(a.path, read_string(v, s)); }},
    {"width", Absence::Default,
     [](const Value& v, Asset& a, const ReadStyle& s) { return store(a.width, read_u32(v, s)); }},
    {"height", Absence::Default,
     [](const Value& v, Asset& a, const ReadStyle& s) { return store(a.height, read_u32(v, s)); }},
    {"duration", Absence::Empty,
     [](const Value& v, Asset& a, const ReadStyle& s) { return store(a.duration, read_f64(v, s)); }},
};
constexpr RecordShape<Asset> kAsset{"struct Asset", "", kAssetFields, keep_extra<Asset>};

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
    {"main", Absence::Empty,
     [](const Value& v, Project& p, const ReadStyle& s) { return store(p.main, read_u64(v, s)); }},
};
constexpr RecordShape<Project> kProject{"struct Project", "", kProjectFields, keep_extra<Project>};

}  // namespace

Read<Project> read_project_record(const Value& v) {
    return read_whole(v, kProject, kStructure);
}

}  // namespace model::doc_read
