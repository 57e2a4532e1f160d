/*
 * Turns a loaded project into document JSON plus a map of binary chunks. The map is passed by
 * reference from write_project_document down to write_embedded, which stores the bytes there and
 * puts only the chunk's name into the JSON. project_to_value runs the same path into a tree and
 * packs the result with the manifest. The codecs at the end write the background, layers and work
 * area of compositions.
 */
#include "model/write/project_write.hpp"

#include <cmath>

#include "animation/param_write.hpp"
#include "fields/composition_fields.hpp"
#include "model/write/layer_write.hpp"
#include "platform/blake3.hpp"
#include "platform/json_tree_writer.hpp"
#include "write/record_writer.hpp"

namespace model::write {

namespace {

using Chunks = std::map<ChunkId, Chunk>;

Status write_embedded(Out& out, const Embedded& embedded, Chunks& chunks) {
    // Absent data is treated as zero bytes, so there is a chunk to name and the dereference below
    // never meets a null pointer.
    auto bytes = embedded.data ? embedded.data : std::make_shared<const Bytes>();
    // The id is the digest of the content, so assets with equal bytes share one chunk. It has to
    // be taken before `bytes` is moved away.
    const ChunkId id = platform::blake3_digest(*bytes);
    // Does nothing when the id is already present, which keeps the first chunk.
    chunks.try_emplace(id, Chunk{"bin", std::move(bytes)});
    RecordWriter o(out);
    o.string("mime", embedded.mime);
    o.string("chunk", chunk_name(id));
    return std::move(o).finish();
}

Status write_asset(Out& out, const Asset& asset, Chunks& chunks) {
    RecordWriter o(out, &asset.extra);
    o.uint("id", asset.id);
    o.string("name", asset.name);
    o.word("kind", kAssetKindNames, asset.kind);
    if (asset.path) o.string("path", *asset.path);
    // When a kept key named "embedded" takes this place, the lambda does not run and no chunk is
    // added.
    if (asset.embedded) o.value("embedded", [&](Out& v) { return write_embedded(v, *asset.embedded, chunks); });
    o.uint("width", asset.width);
    o.uint("height", asset.height);
    if (asset.duration) o.number("duration", *asset.duration);
    return std::move(o).finish();
}

Status write_project(Out& out, const Project& project, Chunks& chunks) {
    RecordWriter p(out, &project.extra);
    fields::Records::write(p, "comps", project.comps);
    p.list("assets", project.assets, [&](Out& v, const Asset& a) { return write_asset(v, a, chunks); });
    if (project.main) p.uint("main", *project.main);
    return std::move(p).finish();
}

}  // namespace

Value pair_to_value(double a, double b) {
    // A non-finite number becomes null here instead of a refusal: (NaN, 2) gives [null, 2].
    const auto number = [](double v) { return std::isfinite(v) ? Value(v) : Value(); };
    return Value::array({number(a), number(b)});
}

tl::expected<Chunks, DocumentError> write_project_document(const LoadedProject& loaded, Out& out) {
    Chunks chunks;
    // The kept top-level keys come first and "project" last, or in its place among them
    // when a kept key of that name stands for it.
    out.begin_object();
    bool written = false;
    auto project = [&]() -> Status {
        written = true;
        return write_project(out.key("project"), loaded.project, chunks);
    };
    for (const auto& [key, value] : loaded.extra.entries) {
        // The kept value under this name is not written; the key only marks the place. Kept keys
        // "a", "project", "z" come out in that order, with the real project in the middle.
        if (key == "project") {
            if (Status s = project(); !s) return tl::unexpected(std::move(s.error()));
            continue;
        }
        out.key(key).value(value);
    }
    if (!written) {
        if (Status s = project(); !s) return tl::unexpected(std::move(s.error()));
    }
    out.end_object();
    return chunks;
}

tl::expected<DocumentPayload, DocumentError> project_to_value(const LoadedProject& loaded) {
    platform::json::TreeWriter tree;
    // A refusal drops the half-built tree along with the chunks gathered so far.
    auto chunks = write_project_document(loaded, tree);
    if (!chunks) return tl::unexpected(std::move(chunks.error()));
    DocumentPayload payload;
    payload.manifest = loaded.manifest;
    // Taken only after success, when the outer object has been closed.
    payload.document = std::move(tree).take();
    payload.chunks = std::move(*chunks);
    return payload;
}

}  // namespace model::write

namespace model::fields {

void BackgroundCodec::write(RecordWriter& o, std::string_view key, const Color& c) {
    o.value(key, [&](Out& out) -> Status {
        // value() has already written the key by now, so a refusal leaves it without a value and
        // the output must be dropped.
        if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a)) {
            return write::not_finite(key);
        }
        animation::write_value(out, c);
        return {};
    });
}

void LayersCodec::write(RecordWriter& o, std::string_view key, const Layers& layers) {
    o.list(key, layers, write::write_layer);
}

void WorkAreaCodec::write(RecordWriter& o, std::string_view key, const std::pair<double, double>& area) {
    o.value(key, [&](Out& out) -> Status {
        // Checked first because pair_to_value would quietly write null for such a number.
        if (!std::isfinite(area.first) || !std::isfinite(area.second)) return write::not_finite(key);
        out.value(write::pair_to_value(area.first, area.second));
        return {};
    });
}

}  // namespace model::fields
