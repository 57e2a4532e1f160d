/*
 * Turns the entries unpacked from a container into one `CheckedPackage`, or into the first failure
 * met. `store_entry` files the bytes of each classified entry in an `UnpackedEntries`, and
 * `check_package` then consumes that collection. The manifest drives the work after the mimetype:
 * its format word and versions are settled first, then the document, then the parts and chunks it
 * lists are looked up by name or id. The result is built in a local value, so a failure hands out
 * nothing half filled.
 */
#include "document/check_package.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "document/package_format.hpp"
#include "package_io.hpp"
#include "platform/blake3.hpp"
#include "platform/overloaded.hpp"
#include "platform/parallel_rows.hpp"
#include "platform/refused_allocation.hpp"
#include "platform/utf8.hpp"

namespace document {

namespace {

namespace json = platform::json;

// An absent entry and a text without the expected prefix and suffix are both `NotAContainer`. A
// well-formed text with another kind word is `WrongFormat`, which carries the word found and then
// the word expected.
tl::expected<void, PackageError> check_mimetype(const std::optional<Bytes>& mimetype) {
    if (!mimetype) return tl::unexpected(PackageError(PackageError::NotAContainer{}));
    const auto word = mimetype_kind_word(as_text(*mimetype));
    if (!word) return tl::unexpected(PackageError(PackageError::NotAContainer{}));
    if (*word != kFormatWord) {
        return tl::unexpected(PackageError(PackageError::WrongFormat{std::string(*word), std::string(kFormatWord)}));
    }
    return {};
}

// One JSON value of an entry; `what` names it in the refusals ("document: {}").
tl::expected<json::Value, PackageError> parse_entry(const Bytes& bytes, std::string_view what,
                                                    std::string_view entry_name) {
    // The result is nested: the outer level fails when memory is refused and becomes the
    // over-limit error, the inner level holds the parser's own answer. Both have to be tested
    // before the value is taken.
    auto parsed = platform::unless_refused([&] { return json::parse(as_text(bytes), {.max_depth = kNestingLimit}); },
                                           over_limit(fmt::format("{} does not fit in memory", entry_name)));
    if (!parsed) return tl::unexpected(std::move(parsed.error()));
    if (!*parsed) return tl::unexpected(damaged(fmt::format("{}: {}", what, parsed->error().display())));
    return std::move(**parsed);
}

// Walks the manifest's list, so a stored part the manifest doesn't name is left out of the result
// without a failure. A part's info is kept only when it carries extra keys.
tl::expected<void, PackageError> check_parts(UnpackedEntries& entries, CheckedPackage& out) {
    for (const auto& [name, info] : out.manifest.parts) {
        auto found = entries.parts.find(name);
        if (found == entries.parts.end()) return tl::unexpected(damaged(fmt::format("part {} is missing", name)));
        auto value = parse_entry(found->second, fmt::format("part {}", name), part_entry_name(name));
        if (!value) return tl::unexpected(std::move(value.error()));
        out.parts.emplace(name, std::move(*value));
        if (!info.extra.empty()) out.part_infos.emplace(name, info);
    }
    return {};
}

// The digests of the chunks' bytes, side by side on the worker pool.
std::vector<ChunkId> digests_of(const std::vector<Bytes*>& chunks) {
    // Sized before the workers start, so each range writes only its own slots and the vector never
    // moves while they run.
    std::vector<ChunkId> digests(chunks.size());
    platform::parallel_rows(chunks.size(), [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i) digests[i] = platform::blake3_digest(*chunks[i]);
    });
    return digests;
}

// The listed chunks are taken in order up to the first that fails before hashing; those
// taken are hashed together, and a mismatch among them comes before that failure.
tl::expected<void, PackageError> check_chunks(UnpackedEntries& entries, CheckedPackage& out) {
    // `info` points into `out.manifest.chunks`, so the manifest must stay unchanged while these
    // records are in use.
    struct Taken {
        ChunkId id;
        const ChunkInfo* info;
        UnpackedChunk chunk;
    };
    std::vector<Taken> taken;
    // Held back instead of returned at once. With a, b and c listed and b missing, only a is
    // hashed and c is never looked at; the answer is a's mismatch if its bytes are wrong, else
    // that b is missing.
    std::optional<PackageError> failure;
    for (const auto& [text, info] : out.manifest.chunks) {
        const auto id = parse_chunk_id(text);
        if (!id) {
            failure = damaged(fmt::format("chunk id {}", text));
            break;
        }
        // Takes the node out of the map, so that the chunk's bytes can be moved on instead of
        // copied.
        auto found = entries.chunks.extract(*id);
        if (!found) {
            failure = damaged(fmt::format("chunk {} is missing", text));
            break;
        }
        // Kind and size are compared first, which spares hashing bytes already known to be wrong.
        if (found.mapped().kind != info.kind || found.mapped().bytes.size() != info.size) {
            failure = damaged(fmt::format("chunk {} is not what the manifest says", text));
            break;
        }
        taken.push_back({*id, &info, std::move(found.mapped())});
    }
    std::vector<Bytes*> bytes;
    // These pointers lead into the elements of `taken`, so they are gathered only once it has
    // stopped growing; a later `push_back` could leave them dangling.
    for (Taken& t : taken) bytes.push_back(&t.chunk.bytes);
    const std::vector<ChunkId> digests = digests_of(bytes);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        // A chunk's id is the digest of its bytes, so this comparison ties the content to the name
        // it was listed under.
        if (digests[i] != taken[i].id) {
            return tl::unexpected(damaged(fmt::format("chunk {} does not match its content", chunk_name(taken[i].id))));
        }
    }
    if (failure) return tl::unexpected(std::move(*failure));
    // Reached only when every listed chunk has passed, so `out` gains either all of them or none.
    for (Taken& t : taken) {
        if (!t.info->extra.empty()) out.chunk_infos.emplace(t.id, *t.info);
        out.chunks.emplace(
            t.id, SharedChunk{std::move(t.chunk.kind), std::make_shared<const Bytes>(std::move(t.chunk.bytes))});
    }
    return {};
}

}  // namespace

// The length test keeps prefix and suffix from overlapping, which would make the subtraction below
// wrap around. A text of exactly prefix and suffix gives an empty word, not nothing. The result is
// a view into `text` and lives no longer than it.
std::optional<std::string_view> mimetype_kind_word(std::string_view text) {
    if (!platform::is_utf8(text) || text.size() < kMimetypePrefix.size() + kMimetypeSuffix.size() ||
        !text.starts_with(kMimetypePrefix) || !text.ends_with(kMimetypeSuffix)) {
        return std::nullopt;
    }
    return text.substr(kMimetypePrefix.size(), text.size() - kMimetypePrefix.size() - kMimetypeSuffix.size());
}

// `entry` is taken by value so that its strings can be moved out. A later entry of the same name
// replaces the earlier one; chunks are keyed by id alone, so the same id with another kind
// replaces too. The bytes of a folder entry are dropped.
void store_entry(UnpackedEntries& entries, ContainerEntry entry, Bytes bytes) {
    std::visit(
        platform::Overloaded{
            [&](entry::Mimetype&) { entries.mimetype = std::move(bytes); },
            [&](entry::Manifest&) { entries.manifest = std::move(bytes); },
            [&](entry::Document&) { entries.document = std::move(bytes); },
            [&](entry::Thumbnail&) { entries.thumbnail = std::move(bytes); },
            [&](entry::Part& part) { entries.parts.insert_or_assign(std::move(part.name), std::move(bytes)); },
            [&](entry::Chunk& chunk) {
                entries.chunks.insert_or_assign(chunk.id, UnpackedChunk{std::move(chunk.kind), std::move(bytes)});
            },
            [&](entry::Other& other) { entries.others.insert_or_assign(std::move(other.name), std::move(bytes)); },
            [](entry::Folder&) {},
        },
        entry);
}

// Unless the mimetype is `Required`, that entry is not looked at, whether present or not.
tl::expected<CheckedPackage, PackageError> check_package(UnpackedEntries entries, Mimetype mimetype) {
    if (mimetype == Mimetype::Required) {
        if (auto checked = check_mimetype(entries.mimetype); !checked)
            return tl::unexpected(std::move(checked.error()));
    }
    if (!entries.manifest) return tl::unexpected(damaged("no manifest"));
    auto read = platform::unless_refused([&] { return read_manifest(*entries.manifest); },
                                         over_limit(fmt::format("{} does not fit in memory", kManifestEntry)));
    if (!read) return tl::unexpected(std::move(read.error()));
    auto& manifest = *read;
    if (!manifest) return tl::unexpected(damaged(fmt::format("manifest: {}", manifest.error().message)));
    // Comes before the version check, so a package of another format is reported as such whatever
    // versions it states.
    if (manifest->format != kFormatWord) {
        return tl::unexpected(PackageError(PackageError::WrongFormat{manifest->format, std::string(kFormatWord)}));
    }
    if (auto versions = check_versions(*manifest); !versions) return tl::unexpected(std::move(versions.error()));

    CheckedPackage out;
    // The helpers below read their lists from `out.manifest`, so it has to be in place before they
    // are called.
    out.manifest = std::move(*manifest);
    if (!entries.document) return tl::unexpected(damaged("no document"));
    auto document = parse_entry(*entries.document, "document", kDocumentEntry);
    if (!document) return tl::unexpected(std::move(document.error()));
    out.document = std::move(*document);
    if (auto parts = check_parts(entries, out); !parts) return tl::unexpected(std::move(parts.error()));
    if (auto chunks = check_chunks(entries, out); !chunks) return tl::unexpected(std::move(chunks.error()));
    // An image the manifest doesn't mention is dropped, while one it mentions but the container
    // lacks is not a failure.
    if (out.manifest.thumbnail) out.thumbnail = std::move(entries.thumbnail);
    out.others = std::move(entries.others);
    out.version = out.manifest.version;
    out.min_reader = out.manifest.min_reader;
    out.version_not_one = out.version != 1;
    return out;
}

}  // namespace document
