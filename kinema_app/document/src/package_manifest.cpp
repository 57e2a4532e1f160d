/*
 * Reads a package's manifest from JSON and writes it back, carrying along keys it does not know.
 * Reading parses the bytes to a tree and fills records through field tables; unknown keys land in
 * each record's `extra`, where repeats are then merged. Writing sends the known keys in a fixed
 * order, then the extras, to a tree that is either returned or printed. Whether the versions make
 * sense is a separate check that reading does not make.
 */
#include "document/package_manifest.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "document/container_entry.hpp"
#include "document/package_format.hpp"
#include "package_io.hpp"
#include "platform/json_pretty.hpp"
#include "platform/json_tree_writer.hpp"

namespace document {

namespace {

namespace json = platform::json;
using json::Absence;
using json::Field;
using json::Forms;
using json::ReadStatus;
using json::ReadStyle;
using json::RecordShape;
using json::Value;

constexpr ReadStyle kStyle{};

// The keys, in the order a save writes them.
constexpr std::string_view kKeyFormat = "format";
constexpr std::string_view kKeyVersion = "version";
constexpr std::string_view kKeyMinReader = "min_reader";
constexpr std::string_view kKeyAppVersion = "app_version";
constexpr std::string_view kKeyCreated = "created";
constexpr std::string_view kKeyModified = "modified";
constexpr std::string_view kKeyParts = "parts";
constexpr std::string_view kKeyChunks = "chunks";
constexpr std::string_view kKeyThumbnail = "thumbnail";
constexpr std::string_view kKeyKind = "kind";
constexpr std::string_view kKeySize = "size";

// These lists tell `write_extra` which keys the writer handles itself. A key added to
// `write_manifest` belongs here too, or an extra of that name would be written a second time.
constexpr std::array<std::string_view, 9> kManifestKeys = {kKeyFormat,     kKeyVersion, kKeyMinReader,
                                                           kKeyAppVersion, kKeyCreated, kKeyModified,
                                                           kKeyParts,      kKeyChunks,  kKeyThumbnail};
constexpr std::array<std::string_view, 1> kPartKeys = {kKeySize};
constexpr std::array<std::string_view, 2> kChunkKeys = {kKeyKind, kKeySize};

// Every unknown key is kept as read; `settle_extra` then merges the repeated ones.
template <class R>
void keep_extra(R& out, std::string_view key, const Value& v) {
    (void)out.extra.push_member(key, v);  // cannot fail: `extra` is an object
}

// A repeated unknown key keeps its first place and takes its last value, in one pass.
void settle_extra(Value& extra) {
    auto all = json::members(extra);
    std::unordered_map<std::string_view, std::size_t> place;  // key: its index in `order`
    place.reserve(all.size());
    std::vector<std::size_t> order;  // per kept key, the member holding its last value
    order.reserve(all.size());
    // For a:1, b:2, a:3 `order` starts as 0, 1 and the second a changes its first slot to 2, so
    // the result is a:3, b:2.
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto [at, added] = place.try_emplace(all[i].first.view(), order.size());
        if (added) order.push_back(i);
        else order[at->second] = i;
    }
    // Equal counts mean no key was repeated, and `extra` stays as it is.
    if (order.size() == all.size()) return;
    Value kept = Value::object(order.size());
    // Values can be moved out because an index occurs in `order` once. The views in `place` point
    // into `extra`, so they must not be used after the assignment below.
    for (std::size_t i : order) (void)kept.push_member(all[i].first, std::move(all[i].second));
    extra = std::move(kept);
}

ReadStatus read_chunk_kind(const Value& v, ChunkInfo& out, const ReadStyle& style) {
    auto text = json::read_string(v, style);
    if (!text) return tl::unexpected(std::move(text.error()));
    // An unknown kind fails the whole read at this point, so a manifest that was read holds only
    // kinds accepted by `is_chunk_kind`.
    if (!is_chunk_kind(*text)) return tl::unexpected(json::ReadError{bad_chunk_kind(*text)});
    out.kind = std::move(*text);
    return {};
}

constexpr Field<PartInfo> kPartFields[] = {
    {kKeySize, Absence::Required, json::into<&PartInfo::size, json::read_u64>},
};
// Keys outside the field table go to `keep_extra` rather than being refused, which lets a later
// save write them back.
constexpr RecordShape<PartInfo> kPartShape{"struct PartInfo", Forms::ObjectOnly, kPartFields, keep_extra<PartInfo>};

constexpr Field<ChunkInfo> kChunkFields[] = {
    {kKeyKind, Absence::Required, read_chunk_kind},
    {kKeySize, Absence::Required, json::into<&ChunkInfo::size, json::read_u64>},
};
constexpr RecordShape<ChunkInfo> kChunkShape{"struct ChunkInfo", Forms::ObjectOnly, kChunkFields,
                                             keep_extra<ChunkInfo>};

// An object of records by key; a key given twice is refused.
template <class Info>
ReadStatus read_infos(const Value& v, std::map<std::string, Info>& out, const RecordShape<Info>& shape,
                      const ReadStyle& style) {
    if (!v.is_object()) return tl::unexpected(json::invalid_type(v, "a map", style));
    for (const auto& [key, item] : json::members(v)) {
        // The record is created empty in the map and filled in place. On a failure `out` keeps the
        // entries read so far, so the caller must drop it.
        auto [at, added] = out.try_emplace(std::string(key.view()));
        // Unlike a repeated unknown key, where the last value wins, a repeated part or chunk id is
        // an error.
        if (!added) return tl::unexpected(json::duplicate_field(key));
        if (auto read = json::read_record(item, shape, at->second, style); !read) return read;
        // Each record merges its own extras here; those of the manifest itself are merged in
        // `read_manifest`.
        settle_extra(at->second.extra);
    }
    return {};
}

ReadStatus read_parts(const Value& v, PackageManifest& out, const ReadStyle& style) {
    return read_infos(v, out.parts, kPartShape, style);
}

ReadStatus read_chunks(const Value& v, PackageManifest& out, const ReadStyle& style) {
    return read_infos(v, out.chunks, kChunkShape, style);
}

// The first six keys must be present. Parts, chunks and thumbnail may be left out.
constexpr Field<PackageManifest> kManifestFields[] = {
    {kKeyFormat, Absence::Required, json::into<&PackageManifest::format, json::read_string>},
    {kKeyVersion, Absence::Required, json::into<&PackageManifest::version, json::read_u32>},
    {kKeyMinReader, Absence::Required, json::into<&PackageManifest::min_reader, json::read_u32>},
    {kKeyAppVersion, Absence::Required, json::into<&PackageManifest::app_version, json::read_string>},
    {kKeyCreated, Absence::Required, json::into<&PackageManifest::created, json::read_i64>},
    {kKeyModified, Absence::Required, json::into<&PackageManifest::modified, json::read_i64>},
    {kKeyParts, Absence::Default, read_parts},
    {kKeyChunks, Absence::Default, read_chunks},
    {kKeyThumbnail, Absence::Empty, json::into<&PackageManifest::thumbnail, json::read_string>},
};
constexpr RecordShape<PackageManifest> kManifestShape{"struct PackageManifest", Forms::ObjectOnly, kManifestFields,
                                                      keep_extra<PackageManifest>};

template <std::size_t N>
void write_extra(json::Out& out, const Value& extra, const std::array<std::string_view, N>& known) {
    for (const auto& [key, item] : json::members(extra)) {
        // Skipping known keys keeps an object from holding the same key twice, whatever was put
        // into `extra`; the record's own field wins.
        if (std::find(known.begin(), known.end(), key.view()) == known.end()) out.key(key).value(item);
    }
}

void write_manifest(json::Out& out, const PackageManifest& m) {
    out.begin_object();
    out.key(kKeyFormat).string(m.format);
    out.key(kKeyVersion).integer(m.version);
    out.key(kKeyMinReader).integer(m.min_reader);
    out.key(kKeyAppVersion).string(m.app_version);
    out.key(kKeyCreated).integer(m.created);
    out.key(kKeyModified).integer(m.modified);
    // Parts and chunks are written even when empty, whereas the thumbnail key appears only when
    // one is set. Both maps are sorted, so their entries come out in key order however they were
    // added.
    out.key(kKeyParts).begin_object();
    for (const auto& [name, info] : m.parts) {
        out.key(name).begin_object();
        out.key(kKeySize).integer(info.size);
        write_extra(out, info.extra, kPartKeys);
        out.end_object();
    }
    out.end_object();
    out.key(kKeyChunks).begin_object();
    for (const auto& [id, info] : m.chunks) {
        out.key(id).begin_object();
        out.key(kKeyKind).string(info.kind);
        out.key(kKeySize).integer(info.size);
        write_extra(out, info.extra, kChunkKeys);
        out.end_object();
    }
    out.end_object();
    if (m.thumbnail) out.key(kKeyThumbnail).string(*m.thumbnail);
    write_extra(out, m.extra, kManifestKeys);
    out.end_object();
}

}  // namespace

json::Read<PackageManifest> read_manifest(std::span<const std::uint8_t> bytes) {
    // The depth limit makes deeply nested input a parse error, which is then passed on as a read
    // error with the parser's text.
    auto tree = json::parse(as_text(bytes), {.max_depth = kNestingLimit});
    if (!tree) return tl::unexpected(json::ReadError{tree.error().display()});
    auto manifest = json::read_whole(*tree, kManifestShape, kStyle);
    // Done once the whole record is read, as a repeat can turn up at the very end of the object.
    if (manifest) settle_extra(manifest->extra);
    return manifest;
}

tl::expected<void, PackageError> check_versions(const PackageManifest& m) {
    // Numbers that contradict each other are damage, and this is settled before asking whether the
    // format is too new. Version 3 readable from 4 is damaged; version 3 readable from 2 goes on
    // to the next test.
    if (m.version < 1 || m.min_reader < 1 || m.min_reader > m.version) {
        return tl::unexpected(damaged(fmt::format("version {} readable from {}", m.version, m.min_reader)));
    }
    // Only `min_reader` decides. A manifest with a version above `kReadableVersion` is still
    // accepted if its `min_reader` is not.
    if (m.min_reader > kReadableVersion) return tl::unexpected(PackageError(PackageError::TooNew{m.min_reader}));
    return {};
}

Value manifest_value(const PackageManifest& manifest) {
    json::TreeWriter out;
    write_manifest(out, manifest);
    return std::move(out).take();
}

// Printed from the same tree that `manifest_value` returns, so the two forms cannot drift apart.
std::string manifest_text(const PackageManifest& manifest) { return json::dump_pretty(manifest_value(manifest)); }

}  // namespace document
