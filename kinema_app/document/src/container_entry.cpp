/*
 * Sorts the entry names of a container into kinds and builds the names under which parts and
 * chunks are stored. `classify_entry_name` tries the fixed names first, then applies the rules
 * common to all other names, and only then looks at folders and at the two prefixes. Reading and
 * building share the same prefix and suffix constants, so a change to one of them alters both
 * directions together.
 */
#include "document/container_entry.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "document/package_format.hpp"

namespace document {

namespace {

// The limits count bytes. The longest part entry takes 6 + 64 + 5 = 75, well within the limit for
// a whole name.
constexpr std::size_t kLongestName = 200;
constexpr std::size_t kLongestPartName = 64;
constexpr std::size_t kLongestChunkKind = 16;
constexpr std::string_view kPartsFolder = "parts/";
constexpr std::string_view kPartSuffix = ".json";
constexpr std::string_view kChunksFolder = "chunks/";

constexpr bool lower_or_digit(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Printable ASCII without the space, ":" and "\".
constexpr bool name_byte(char c) { return c >= '!' && c <= '~' && c != ':' && c != '\\'; }

// No empty, "." or ".." component once one trailing "/" is dropped.
bool plain_components(std::string_view name) {
    // Only one slash is dropped: "a/b/" passes as "a" and "b", but "a//" leaves "a/", whose last
    // component is empty, and is refused.
    if (name.ends_with('/')) name.remove_suffix(1);
    while (true) {
        const std::size_t slash = name.find('/');
        const std::string_view component = name.substr(0, slash);
        if (component.empty() || component == "." || component == "..") return false;
        if (slash == std::string_view::npos) return true;
        name.remove_prefix(slash + 1);
    }
}

// The caller has already matched the folder prefix. "parts/fonts.json" has 16 bytes, less 11 for
// the affixes, which leaves the 5 of "fonts"; "parts/.json" is just the 11 and is refused.
tl::expected<ContainerEntry, PackageError> classify_part(std::string_view name) {
    const std::size_t affixes = kPartsFolder.size() + kPartSuffix.size();
    if (name.size() > affixes && name.ends_with(kPartSuffix)) {
        const std::string_view part = name.substr(kPartsFolder.size(), name.size() - affixes);
        if (is_part_name(part)) return entry::Part{std::string(part)};
    }
    return tl::unexpected(damaged(fmt::format("part name {}", name)));
}

// Splits at the first dot, so a second dot falls into the kind and is refused there. Without a dot
// there is no id, and the function returns before `dot + 1` is used.
tl::expected<ContainerEntry, PackageError> classify_chunk(std::string_view name) {
    const std::string_view rest = name.substr(kChunksFolder.size());
    const std::size_t dot = rest.find('.');
    const auto id = dot == std::string_view::npos ? std::nullopt : parse_chunk_id(rest.substr(0, dot));
    if (!id) return tl::unexpected(damaged(fmt::format("chunk name {}", name)));
    const std::string_view kind = rest.substr(dot + 1);
    if (!is_chunk_kind(kind)) return tl::unexpected(damaged(bad_chunk_kind(kind)));
    return entry::Chunk{*id, std::string(kind)};
}

}  // namespace

tl::expected<ContainerEntry, PackageError> classify_entry_name(std::string_view name) {
    if (name == kMimetypeEntry) return entry::Mimetype{};
    if (name == kManifestEntry) return entry::Manifest{};
    if (name == kDocumentEntry) return entry::Document{};
    if (name == kThumbnailEntry) return entry::Thumbnail{};
    if (name.empty() || name.size() > kLongestName || !std::all_of(name.begin(), name.end(), name_byte) ||
        name.starts_with('/') || !plain_components(name)) {
        return tl::unexpected(damaged(fmt::format("entry name {}", name)));
    }
    // Must precede the prefix tests, or "parts/" itself would be refused as a bad part name.
    if (name.ends_with('/')) return entry::Folder{};
    if (name.starts_with(kPartsFolder)) return classify_part(name);
    if (name.starts_with(kChunksFolder)) return classify_chunk(name);
    return entry::Other{std::string(name)};
}

// Neither a dot nor a slash is allowed, so a part can't reach into a deeper folder.
bool is_part_name(std::string_view text) {
    return !text.empty() && text.size() <= kLongestPartName &&
           std::all_of(text.begin(), text.end(), [](char c) { return lower_or_digit(c) || c == '_' || c == '-'; });
}

bool is_chunk_kind(std::string_view text) {
    return !text.empty() && text.size() <= kLongestChunkKind && std::all_of(text.begin(), text.end(), lower_or_digit);
}

std::string bad_chunk_kind(std::string_view text) { return fmt::format("bad chunk kind {}", text); }

// Doesn't check `part`: only one that passes `is_part_name` gives a name that
// `classify_entry_name` reads back as that part.
std::string part_entry_name(std::string_view part) { return fmt::format("{}{}{}", kPartsFolder, part, kPartSuffix); }

std::string chunk_file_name(const ChunkId& id, std::string_view kind) {
    return fmt::format("{}.{}", chunk_name(id), kind);
}

// The kind isn't checked here either; it has to satisfy `is_chunk_kind` for the name to be
// accepted on reading.
std::string chunk_entry_name(const ChunkId& id, std::string_view kind) {
    return fmt::format("{}{}", kChunksFolder, chunk_file_name(id, kind));
}

}  // namespace document
