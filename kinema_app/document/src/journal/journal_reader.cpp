/*
 * Reads a journal folder back into a checked package or project. The state file is parsed first
 * and gives the manifest, the document, the parts and the list of chunks; the chunk files named by
 * that list are read next, and the whole then goes through the package checks. Sizes, ids, kinds
 * and part names are checked on the way, before they are used to read or store anything. Refused
 * memory is turned into an error at the two public functions, which lets the steps between them
 * allocate freely.
 */
#include "document/journal/journal_reader.hpp"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "document/check_package.hpp"
#include "document/container_entry.hpp"
#include "document/json_bytes.hpp"
#include "document/log_target.hpp"
#include "document/package_format.hpp"
#include "journal/bounded_read.hpp"
#include "journal/journal_layout.hpp"
#include "journal/journal_state.hpp"
#include "package_io.hpp"
#include "platform/json.hpp"
#include "platform/log.hpp"
#include "platform/refused_allocation.hpp"

namespace document {

namespace {

namespace fs = std::filesystem;
namespace json = platform::json;

using Checked = tl::expected<CheckedPackage, PackageError>;

tl::unexpected<PackageError> refused(PackageError error) { return tl::unexpected(std::move(error)); }

// The compact JSON of a value as the bytes of an entry.
tl::expected<Bytes, PackageError> entry_bytes(const json::Value& value) {
    return value_to_json_bytes(value).map([](const std::string& text) { return Bytes(text.begin(), text.end()); });
}

// The manifest's "chunks" object by id text, ascending; empty when it has none (the
// package checks refuse a manifest whose "chunks" is no object).
std::map<std::string_view, const json::Value*> listed_chunks(const json::Value& manifest) {
    // The keys and values point into the manifest's tree, so the map must not outlive it. Should
    // an id come twice, `try_emplace` keeps the first.
    std::map<std::string_view, const json::Value*> listed;
    for (const auto& [key, value] : json::members(manifest)) {
        if (key != "chunks") continue;
        for (const auto& [id, info] : json::members(value)) listed.try_emplace(id.view(), &info);
        break;
    }
    return listed;
}

std::uint64_t saturating_sum(std::uint64_t a, std::uint64_t b) {
    // Compares with the room left above `a`, as `a + b` itself could wrap round to a small number
    // and pass a limit. With `a` 5 below the maximum, a `b` of 5 is added and a `b` of 6 gives the
    // maximum.
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

// Owns its kind text, so the list stays valid after the JSON tree it came from is dropped.
struct ListedChunk {
    ChunkId id{};
    std::string kind;
};

// The listed chunks' ids and kinds, checked before either names a file.
tl::expected<std::vector<ListedChunk>, PackageError> chunk_names(
    const std::map<std::string_view, const json::Value*>& listed) {
    std::vector<ListedChunk> names;
    names.reserve(listed.size());
    for (const auto& [text, info] : listed) {
        // The id is parsed here and the file name is later built from the parsed value, not from
        // the manifest's text.
        const auto id = parse_chunk_id(text);
        if (!id) return refused(damaged(fmt::format("chunk id {}", text)));
        const json::Value& kind = (*info)["kind"];
        // No kind text to name a file with: the package checks refuse the manifest.
        if (!kind.is_string()) continue;
        // The kind becomes part of a file name: nothing but a chunk kind may get there.
        if (!is_chunk_kind(kind.str())) return refused(damaged(bad_chunk_kind(kind.str())));
        names.push_back({*id, std::string(kind.str())});
    }
    return names;
}

tl::expected<void, PackageError> read_chunk_files(const fs::path& folder, std::vector<ListedChunk> names,
                                                  UnpackedEntries& entries) {
    const auto over = [](std::uint64_t bytes) { return refused(over_limit(fmt::format("{} bytes of chunks", bytes))); };
    // The total is checked against the sizes on disk before any file is read.
    std::uint64_t on_disk = 0;
    for (const ListedChunk& chunk : names) {
        std::error_code error;
        const std::uint64_t size = fs::file_size(folder / chunk_file_name(chunk.id, chunk.kind), error);
        // A size that cannot be had counts as nothing here; the file is still opened in the second
        // loop, which reports its failure. Three files of 1.5 GiB each pass the bound for one file
        // but add up to 4.5 GiB, and are refused before the first is read.
        if (!error) on_disk = saturating_sum(on_disk, size);
    }
    if (on_disk > kMostChunkBytes) return over(on_disk);
    std::uint64_t total = 0;
    for (ListedChunk& chunk : names) {
        // The path must be built before the kind is moved into the entry below.
        const fs::path path = folder / chunk_file_name(chunk.id, chunk.kind);
        auto bytes = read_bounded(path, kMostChunkFileBytes);
        if (!bytes) return refused(std::move(bytes.error()));
        // Counted again from the bytes really read, since a file may have changed after its size
        // was taken. The check follows the read, so with at most 4 GiB kept and one file of at
        // most 2 GiB, no more than 6 GiB of chunk bytes are held before a refusal.
        total = saturating_sum(total, bytes->size());
        if (total > kMostChunkBytes) return over(total);
        entries.chunks.insert_or_assign(chunk.id, UnpackedChunk{std::move(chunk.kind), std::move(*bytes)});
    }
    return {};
}

Checked read_whole(const fs::path& folder) {
    json::Value tree;
    {
        // The inner block frees the file's text as soon as the tree is built, before the entries
        // are written out from it.
        auto text = read_bounded(folder / kJournalStateFile, kMostStateBytes);
        if (!text) return refused(std::move(text.error()));
        // A part's value lies two levels below the state's braces: "parts", then its name.
        auto parsed = json::parse(as_text(*text), {.max_depth = kNestingLimit + 2});
        if (!parsed) return refused(damaged(fmt::format("journal state: {}", parsed.error().display())));
        tree = std::move(*parsed);
    }
    // `state` holds pointers into `tree`. Everything needed from it must be copied out before
    // `tree` is emptied below; after that the pointers must not be followed.
    auto state = read_state(tree);
    if (!state) return refused(damaged(fmt::format("journal state: {}", state.error().message)));
    // Run in a lambda so that the map of views into the tree is gone once the names are copied.
    auto names = [&]() -> tl::expected<std::vector<ListedChunk>, PackageError> {
        const auto listed = listed_chunks(*state->manifest);
        // Exactly 200000 chunks still pass; 200001 are refused before an id is parsed or a file is
        // touched.
        if (listed.size() > kMostJournalChunks) return refused(over_limit(fmt::format("{} chunks", listed.size())));
        return chunk_names(listed);
    }();
    if (!names) return refused(std::move(names.error()));

    UnpackedEntries entries;
    auto manifest = entry_bytes(*state->manifest);
    if (!manifest) return refused(std::move(manifest.error()));
    entries.manifest = std::move(*manifest);
    auto document = entry_bytes(*state->document);
    if (!document) return refused(std::move(document.error()));
    entries.document = std::move(*document);
    // Each value is written out as JSON text again, because the package checks take the bytes of
    // entries, not a tree.
    for (const auto& [name, value] : json::members(*state->parts)) {
        if (!is_part_name(name)) return refused(damaged(fmt::format("part name {}", name.view())));
        auto part = entry_bytes(value);
        if (!part) return refused(std::move(part.error()));
        entries.parts.insert_or_assign(std::string(name.view()), std::move(*part));
    }
    // The tree is not needed while the chunks are read.
    tree = json::Value();
    if (auto read = read_chunk_files(folder / kJournalChunkFolder, std::move(*names), entries); !read) {
        return refused(std::move(read.error()));
    }
    // A journal has no mimetype entry to offer, so the checks are told not to ask for one.
    return check_package(std::move(entries), Mimetype::NotRequired);
}

void not_read(const OpenError& error) {
    platform::log::write(platform::log::Level::Warn, kEditorLogTarget,
                         fmt::format("an autosave journal could not be read: {}", open_error_name(error)));
}

}  // namespace

Checked read_journal_state(const fs::path& folder) {
    // The guard wraps a result that is itself an expected value; `and_then` flattens the two, so
    // refused memory and a failed read reach the caller the same way.
    return platform::unless_refused([&] { return read_whole(folder); }, over_limit("does not fit in memory"))
        .and_then([](Checked checked) { return checked; });
}

// A failure in either stage is logged once, here, and returned as an `OpenError`;
// `read_journal_state` itself logs nothing.
tl::expected<CheckedProject, OpenError> read_journal_project(const fs::path& folder) {
    auto checked = read_journal_state(folder);
    if (!checked) {
        const OpenError error = project_error_kind(checked.error());
        not_read(error);
        return tl::unexpected(error);
    }
    // Building the project allocates too, so it has its own guard: memory refused here is
    // `TooLarge`.
    auto project = platform::unless_refused([&] { return read_checked_project(std::move(*checked)); },
                                            OpenError{OpenError::Kind::TooLarge, {}})
                       .and_then([](tl::expected<CheckedProject, OpenError> read) { return read; });
    if (!project) not_read(project.error());
    return project;
}

}  // namespace document
