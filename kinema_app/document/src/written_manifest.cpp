/*
 * Prepares what a package save needs: the JSON text of each part, the manifest describing the
 * parts and chunks, and a timestamp. The texts come first, because the manifest records their
 * sizes. Keys kept from the prior manifest are carried into the new one, both at the top level and
 * for each part or chunk that still exists.
 */
#include "document/written_manifest.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "document/container_entry.hpp"
#include "document/json_bytes.hpp"
#include "document/package_format.hpp"

namespace document {

namespace {

// The other keys of the prior info of `key`, or none.
template <class Map, class Key>
platform::json::Value prior_extra(const Map& prior, const Key& key) {
    const auto found = prior.find(key);
    return found == prior.end() ? platform::json::Value::object() : found->second.extra;
}

}  // namespace

tl::expected<std::map<std::string, std::string>, PackageError> part_texts(const PackageContents& contents) {
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : contents.parts) {
        // The first bad name or failed conversion ends the work, and no partial map is returned.
        if (!is_part_name(name)) return tl::unexpected(damaged(fmt::format("bad part name {}", name)));
        auto text = value_to_json_bytes(value);
        if (!text) return tl::unexpected(std::move(text.error()));
        texts.emplace_hint(texts.end(), name, std::move(*text));
    }
    return texts;
}

PackageManifest written_manifest(const PackageContents& contents, const std::map<std::string, std::string>& texts,
                                 std::int64_t now) {
    PackageManifest m;
    m.format = kFormatWord;
    // A package from a newer format keeps its version numbers instead of being lowered to this
    // one's. If kReadableVersion were 1, a prior version 3 with minimum reader 0 would be written
    // as version 3 with minimum reader 1.
    const bool newer = contents.prior_version_known && contents.prior_version > kReadableVersion;
    m.version = newer ? contents.prior_version : kReadableVersion;
    m.min_reader = newer ? std::max<std::uint32_t>(contents.prior_min_reader, 1) : kReadableVersion;
    m.app_version = kAppVersion;
    // The creation time survives later saves; `now` stands in only when none is known.
    m.created = contents.created.value_or(now);
    m.modified = now;
    for (const auto& [name, text] : texts) {
        // The size is that of the text in bytes, so `texts` must be the very texts that get
        // written.
        m.parts.emplace_hint(m.parts.end(), name, PartInfo{text.size(), prior_extra(contents.prior_part_infos, name)});
    }
    for (const auto& [id, chunk] : contents.chunks) {
        // Chunks are keyed by id in the contents but by entry name in the manifest, so the prior
        // info is looked up by id. The chunk's bytes are dereferenced here and must be present.
        m.chunks.emplace_hint(m.chunks.end(), chunk_name(id),
                              ChunkInfo{chunk.kind, chunk.bytes->size(), prior_extra(contents.prior_chunk_infos, id)});
    }
    if (contents.thumbnail) m.thumbnail = kThumbnailEntry;
    m.extra = contents.extra_manifest_keys;
    return m;
}

std::int64_t save_time(std::chrono::system_clock::time_point time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    // A clock set before 1970 gives 0 rather than a negative time.
    return std::max<std::int64_t>(seconds, 0);
}

}  // namespace document
