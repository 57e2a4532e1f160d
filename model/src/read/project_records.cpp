// The project object and its files, and the readers of a composition's background, layers
// and work area.

#include "animation/param_read.hpp"
#include "fields/composition_fields.hpp"
#include "model/enum_names.hpp"
#include "model/read/layer_reader.hpp"
#include "read/readers.hpp"

namespace model::doc_read {

namespace {

// An element of "layers": in an outline, the stand-in of the layer's text.
Read<Layer> read_layer_element(const Value& v, const ReadStyle& style) {
    // The deferred parser is set only when the tree is an outline. Without it, `v` already holds
    // the whole layer and is read as it stands.
    if (!style.deferred) return read_layer(v);
    auto tree = style.deferred->parse(v);
    // The layer's text is parsed only here, so a fault in its syntax surfaces now and not with the
    // outer document. It is reworded as a ReadError so that callers meet one kind of error.
    if (!tree) return tl::unexpected(ReadError{tree.error().display()});
    return read_layer(**tree);
}

// Only "id" is required. "embedded" has a reader that does nothing, but its row must stay: it
// makes the key a known one, which keeps it out of the asset's extra entries.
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
         return fields::Bounded<limits::kComps>::read(v, p.comps, s);
     }},
    {"assets", Absence::Default,
     [](const Value& v, Project& p, const ReadStyle& s) {
         // read_list wants a reader taking a value and a style, so the lambda binds kAsset and
         // hands on the style it is given.
         return store(p.assets, platform::json::read_list(v, s, [](const Value& item, const ReadStyle& st) {
                          return read_whole(item, kAsset, st);
                      }));
     }},
    {"main", Absence::Empty, into<&Project::main, read_u64>},
};
constexpr RecordShape<Project> kProject{"struct Project", Forms::ObjectOnly, kProjectFields, keep_extra<Project>};

}  // namespace

// The style is a local copy of kStructure, so setting `deferred` touches this read alone. The
// pointer travels down with the style to read_layer_element; null means that the layers are read
// straight from the tree.
Read<Project> read_project_record(const Value& v, platform::json::DeferredValues* layers) {
    ReadStyle style = kStructure;
    style.deferred = layers;
    return read_whole(v, kProject, style);
}

}  // namespace model::doc_read

namespace model::fields {

ReadStatus BackgroundCodec::read(const Value& v, Color& out, const ReadStyle& style) {
    return store(out, animation::read_value<Color>(v, style));
}

ReadStatus LayersCodec::read_first(std::span<const Value> elements, Layers& out, const ReadStyle& style,
                                   std::size_t keep) {
    return store(out, doc_read::read_first(elements, style, doc_read::read_layer_element, keep));
}

// Both numbers go into a local array first, so a refused tuple leaves `out` as it was. For
// example, [1.5, 4] gives the pair (1.5, 4).
ReadStatus WorkAreaCodec::read(const Value& v, std::optional<std::pair<double, double>>& out, const ReadStyle& style) {
    double ends[2] = {};
    if (auto r = platform::json::read_f64_tuple(v, ends, style); !r) return r;
    out = std::pair{ends[0], ends[1]};
    return {};
}

}  // namespace model::fields
