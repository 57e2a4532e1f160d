#include "model/write/project_write.hpp"

#include <cmath>

#include "animation/param_write.hpp"
#include "model/write/layer_write.hpp"
#include "write/object_builder.hpp"
#include "platform/hex.hpp"
#include "platform/blake3.hpp"
#include "write/record_parts.hpp"

namespace model::write {

namespace {

Written embedded_to_value(const Embedded& embedded, std::map<ChunkId, Chunk>& chunks) {
    auto bytes = embedded.data ? embedded.data : std::make_shared<const Bytes>();
    const ChunkId id = platform::blake3_digest(*bytes);
    chunks.try_emplace(id, Chunk{"bin", std::move(bytes)});
    ObjectBuilder o(2);
    o.string("mime", embedded.mime);
    o.string("chunk", chunk_name(id));
    return std::move(o).finish();
}

Written asset_to_value(const Asset& asset, std::map<ChunkId, Chunk>& chunks) {
    ObjectBuilder o(8 + asset.extra.entries.size());
    o.uint("id", asset.id);
    o.string("name", asset.name);
    o.word("kind", kAssetKindNames, asset.kind);
    if (asset.path) o.string("path", *asset.path);
    if (asset.embedded) o.value("embedded", embedded_to_value(*asset.embedded, chunks));
    o.uint("width", asset.width);
    o.uint("height", asset.height);
    if (asset.duration) o.number("duration", *asset.duration);
    put_kept_keys(o, asset.extra);
    return std::move(o).finish();
}

Written dizore_blur_to_value(const DizoreBlur& blur) {
    ObjectBuilder o(3);
    o.number("shutter_angle", blur.shutter_angle);
    o.number("shutter_phase", blur.shutter_phase);
    o.uint("samples", blur.samples);
    return std::move(o).finish();
}

Written background_to_value(const Color& c) {
    if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) {
        return not_finite("background");
    }
    return animation::color_to_value(c);
}

Written work_area_to_value(const std::pair<double, double>& area) {
    if (!std::isfinite(area.first) || !std::isfinite(area.second)) return not_finite("work_area");
    return pair_to_value(area.first, area.second);
}

Written comp_to_value(const Composition& comp) {
    ObjectBuilder o(12 + comp.extra.entries.size());
    o.uint("id", comp.id);
    o.string("name", comp.name);
    o.uint("width", comp.width);
    o.uint("height", comp.height);
    ObjectBuilder rate(2);
    rate.uint("num", comp.rate.num);
    rate.uint("den", comp.rate.den);
    o.value("rate", std::move(rate).finish());
    o.number("duration", comp.duration);
    o.value("background", background_to_value(comp.background));
    o.value("dizore_blur", dizore_blur_to_value(comp.dizore_blur));
    o.value("layers", list_to_value(comp.layers, layer_to_value));
    if (comp.work_area) o.value("work_area", work_area_to_value(*comp.work_area));
    if (!comp.markers.empty()) o.value("markers", list_to_value(comp.markers, marker_to_value));
    if (comp.active_camera) o.uint("active_camera", *comp.active_camera);
    put_kept_keys(o, comp.extra);
    return std::move(o).finish();
}

}  // namespace

std::string chunk_name(const ChunkId& id) { return platform::to_hex(id); }

Value pair_to_value(double a, double b) {
    Value out = Value::array(2);
    out.push_back(std::isfinite(a) ? Value(a) : Value(nullptr));
    out.push_back(std::isfinite(b) ? Value(b) : Value(nullptr));
    return out;
}

tl::expected<DocumentPayload, DocumentError> project_to_value(const LoadedProject& loaded) {
    const Project& project = loaded.project;
    DocumentPayload payload;
    ObjectBuilder p(3 + project.extra.entries.size());
    p.value("comps", list_to_value(project.comps, comp_to_value));
    p.value("assets", list_to_value(project.assets, [&](const Asset& a) { return asset_to_value(a, payload.chunks); }));
    if (project.main) p.uint("main", *project.main);
    put_kept_keys(p, project.extra);
    auto written = std::move(p).finish();
    if (!written) return tl::unexpected(std::move(written.error()));

    Value document = Value::object(loaded.extra.entries.size() + 1);
    put_kept_keys(document, loaded.extra);
    document["project"] = std::move(*written);
    payload.manifest = loaded.manifest;
    payload.document = std::move(document);
    return payload;
}

}  // namespace model::write
