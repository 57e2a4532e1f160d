// The project document reader: finds the project, resolves embedded files against the
// container's chunks, reads the records and checks the project limits, from a whole tree
// or from the document's text with its layers parsed one at a time.

#include "model/read/project_reader.hpp"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "limits_detail.hpp"
#include "model/limits.hpp"
#include "model/read/effect_reader.hpp"
#include "model/read/layer_reader.hpp"
#include "platform/json_outline.hpp"
#include "platform/utf8.hpp"
#include "read/layer_path.hpp"
#include "read/readers.hpp"

namespace model {

namespace {

using doc_read::Value;

constexpr std::size_t kMaxMimeChars = 100;

// Carries no line or column: these faults concern values already parsed, unlike those of
// parse_error.
DocumentError json_error(platform::json::ReadError error) {
    return DocumentError{DocumentError::Json{std::move(error.message)}};
}

// The first member named `key`, or null.
const Value* member(const Value& object, std::string_view key) {
    for (const auto& [k, v] : platform::json::members(object)) {
        if (k == key) return &v;
    }
    return nullptr;
}

// The chunk an "embedded" value names: 64 lower-case hexadecimal digits under "chunk".
std::optional<ChunkId> chunk_id(const Value& embedded) {
    // No object, no "chunk", a wrong type and a malformed id all end as nullopt, so the caller has
    // one message for them.
    const Value* chunk = embedded.is_object() ? member(embedded, "chunk") : nullptr;
    if (!chunk || !chunk->is_string()) return std::nullopt;
    return parse_chunk_id(chunk->str());
}

std::string media_type(const Value& embedded) {
    const Value* mime = embedded.is_object() ? member(embedded, "mime") : nullptr;
    // The media type is optional: a missing or non-string one gives an empty string, whereas a
    // missing chunk is an error.
    if (!mime || !mime->is_string()) return {};
    // A longer text is cut, not refused: 150 characters become the first 100.
    return std::string(platform::utf8_prefix(mime->str(), kMaxMimeChars));
}

using EmbeddedSlots = std::vector<std::optional<Embedded>>;

// Resolves the "embedded" key of one file object; no key, no data. The asset reader
// passes over the key. Files naming one chunk share its bytes.
tl::expected<std::optional<Embedded>, DocumentError> resolve_entry(const Value& entry, const ChunkTable& chunks) {
    const Value* embedded = nullptr;
    for (const auto& [key, v] : platform::json::members(entry)) {
        if (key != "embedded") continue;
        // Refused here because no later step looks at this key.
        if (embedded) return tl::unexpected(json_error(platform::json::duplicate_field("embedded")));
        embedded = &v;
    }
    // A key that holds null counts as present, so it fails below for naming no chunk.
    if (!embedded) return std::nullopt;
    std::string mime = media_type(*embedded);
    auto id = chunk_id(*embedded);
    if (!id) return limits::invalid("an embedded picture names no chunk");
    auto chunk = chunks.find(*id);
    if (chunk == chunks.end()) return limits::invalid("an embedded picture is missing");
    return Embedded{std::move(mime), chunk->second};
}

// Resolves the files of the first "assets" array, one slot per entry.
tl::expected<EmbeddedSlots, DocumentError> resolve_embedded(const Value& project, const ChunkTable& chunks) {
    EmbeddedSlots slots;
    for (const auto& [key, assets] : platform::json::members(project)) {
        if (key != "assets") continue;
        // No slots are made for a value of the wrong type; read_project_record meets it next.
        if (!assets.is_array()) break;
        // Checked before the reserve and the loop, so an oversized array costs neither memory nor
        // lookups.
        if (auto s = limits::within_limit(assets.size(), limits::kAssets); !s) return tl::unexpected(s.error());
        slots.reserve(assets.size());
        for (const auto& entry : assets) {
            auto embedded = resolve_entry(entry, chunks);
            if (!embedded) return tl::unexpected(std::move(embedded.error()));
            // An entry without data still gets a slot, which keeps the places aligned: with three
            // files and data for the third alone, the slots are none, none, data, and assets[2]
            // receives it.
            slots.push_back(std::move(*embedded));
        }
        break;
    }
    return slots;
}

// `layers`, where `document` is an outline of the text, parses the layers it left out.
tl::expected<LoadedProject, DocumentError> read_document(const Value& document, const PackageManifest& manifest,
                                                         const ChunkTable& chunks,
                                                         platform::json::DeferredValues* layers = nullptr) {
    const Value* found = nullptr;
    LoadedProject loaded;
    for (const auto& [key, v] : platform::json::members(document)) {
        if (key != "project") {
            // Other top-level members are kept beside the project; where a key repeats, the last
            // value stays.
            loaded.extra.entries[std::string(key)] = v;
            continue;
        }
        // The loop goes on after the first match so that a second "project" is noticed.
        if (found) return tl::unexpected(json_error(platform::json::duplicate_field("project")));
        found = &v;
    }
    if (!found) return limits::invalid("the file holds no project");

    const Value& project = *found;
    if (!project.is_object()) {
        return tl::unexpected(
            json_error(platform::json::invalid_type(project, "struct Project", doc_read::kStructure)));
    }
    // Comes before the record is read, so a missing picture is reported ahead of a fault in the
    // record.
    auto slots = resolve_embedded(project, chunks);
    if (!slots) return tl::unexpected(std::move(slots.error()));

    auto read = doc_read::read_project_record(project, layers);
    if (!read) return tl::unexpected(json_error(std::move(read.error())));
    loaded.project = std::move(*read);
    // Slot i belongs to asset i, so the record reader must keep the document's order; the double
    // bound covers lists of different length.
    for (std::size_t i = 0; i < slots->size() && i < loaded.project.assets.size(); ++i) {
        loaded.project.assets[i].embedded = std::move((*slots)[i]);
    }

    // The limits need the finished record, so a reading fault is reported before a broken limit
    // found here.
    auto limits = check_project_limits(loaded.project);
    if (!limits) return tl::unexpected(std::move(limits.error()));
    loaded.manifest = manifest;
    return loaded;
}

DocumentError parse_error(platform::json::ParseError error) {
    return DocumentError{DocumentError::Json{std::move(error.message), error.line, error.column}};
}

}  // namespace

tl::expected<LoadedProject, DocumentError> read_project_container(const UnpackedProject& source) {
    // Here `layers` stays null, since the tree already holds them.
    return read_document(source.document, source.manifest, source.chunks);
}

tl::expected<LoadedProject, DocumentError> read_project_text(std::string_view document, const PackageManifest& manifest,
                                                             const ChunkTable& chunks,
                                                             const platform::json::ParseLimits& limits) {
    auto outline = platform::json::parse_outline(document, doc_read::kLayerPath, limits);
    if (!outline) return tl::unexpected(parse_error(std::move(outline.error())));
    platform::json::DeferredValues layers(document, *outline, limits);
    // The layers are parsed during this call, so first_fault has nothing to tell before it.
    auto loaded = read_document(outline->tree, manifest, chunks, &layers);
    // A parse fault in a layer wins over whatever the reading returned, even another error,
    // because malformed text counts before anything that was read from it.
    if (auto fault = layers.first_fault()) return tl::unexpected(parse_error(std::move(*fault)));
    return loaded;
}

platform::json::Read<Layer> layer_from_value(platform::json::Value value) { return read_layer(value); }

platform::json::Read<EffectNode> effect_from_value(const platform::json::Value& value) {
    // Reuses the list reader on a span of one; with keep 1 a success holds exactly one element,
    // which makes front() valid.
    auto read = read_effect_list(std::span(&value, 1), doc_read::kEffectStack, 1);
    if (!read) return tl::unexpected(std::move(read.error()));
    return std::move(read->front());
}

}  // namespace model
