#include "document/journal/journal_reader.hpp"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "document/check_package.hpp"
#include "document/container_entry.hpp"
#include "document/json_bytes.hpp"
#include "document/log_target.hpp"
#include "document/package_format.hpp"
#include "journal/bounded_read.hpp"
#include "journal/journal_layout.hpp"
#include "journal/journal_state.hpp"
#include "platform/json.hpp"
#include "platform/log.hpp"
#include "platform/refused_allocation.hpp"

namespace document {

namespace {

namespace fs = std::filesystem;
namespace json = platform::json;

using Checked = tl::expected<CheckedPackage, PackageError>;

tl::unexpected<PackageError> refused(PackageError error) { return tl::unexpected(std::move(error)); }

std::string_view as_text(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// The compact JSON of a value as the bytes of an entry.
tl::expected<Bytes, PackageError> entry_bytes(const json::Value& value) {
    return value_to_json_bytes(value).map([](const std::string& text) { return Bytes(text.begin(), text.end()); });
}

// The manifest's "chunks" object by id text, ascending; empty when it has none (the
// package checks refuse a manifest whose "chunks" is no object).
std::map<std::string_view, const json::Value*> listed_chunks(const json::Value& manifest) {
    std::map<std::string_view, const json::Value*> listed;
    for (const auto& [key, value] : json::members(manifest)) {
        if (key != "chunks") continue;
        for (const auto& [id, info] : json::members(value)) listed.try_emplace(id.view(), &info);
        break;
    }
    return listed;
}

std::uint64_t saturating_sum(std::uint64_t a, std::uint64_t b) {
    return b > std::numeric_limits<std::uint64_t>::max() - a ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

tl::expected<void, PackageError> read_chunk_files(const fs::path& folder,
                                                  const std::map<std::string_view, const json::Value*>& listed,
                                                  UnpackedEntries& entries) {
    std::uint64_t total = 0;
    for (const auto& [text, info] : listed) {
        const auto id = parse_chunk_id(text);
        if (!id) return refused(damaged(fmt::format("chunk id {}", text)));
        const json::Value& kind = (*info)["kind"];
        // No kind text to name a file with: the package checks refuse the manifest.
        if (!kind.is_string()) continue;
        // The kind becomes part of a file name: nothing but a chunk kind may get there.
        if (!is_chunk_kind(kind.str())) return refused(damaged(bad_chunk_kind(kind.str())));
        auto bytes = read_bounded(folder / chunk_file_name(*id, kind.str()), kMostChunkFileBytes);
        if (!bytes) return refused(std::move(bytes.error()));
        total = saturating_sum(total, bytes->size());
        if (total > kMostChunkBytes) return refused(over_limit(fmt::format("{} bytes of chunks", total)));
        entries.chunks.insert_or_assign(*id, UnpackedChunk{std::string(kind.str()), std::move(*bytes)});
    }
    return {};
}

Checked read_whole(const fs::path& folder) {
    json::Value tree;
    {
        auto text = read_bounded(folder / kJournalStateFile, kMostStateBytes);
        if (!text) return refused(std::move(text.error()));
        // The state's members lie one level below its own braces.
        auto parsed = json::parse(as_text(*text), {.max_depth = kNestingLimit + 1});
        if (!parsed) return refused(damaged(fmt::format("journal state: {}", parsed.error().display())));
        tree = std::move(*parsed);
    }
    auto state = read_state(tree);
    if (!state) return refused(damaged(fmt::format("journal state: {}", state.error().message)));
    const auto listed = listed_chunks(*state->manifest);
    if (listed.size() > kMostJournalChunks) return refused(over_limit(fmt::format("{} chunks", listed.size())));

    UnpackedEntries entries;
    auto manifest = entry_bytes(*state->manifest);
    if (!manifest) return refused(std::move(manifest.error()));
    entries.manifest = std::move(*manifest);
    auto document = entry_bytes(*state->document);
    if (!document) return refused(std::move(document.error()));
    entries.document = std::move(*document);
    for (const auto& [name, value] : json::members(*state->parts)) {
        if (!is_part_name(name)) return refused(damaged(fmt::format("part name {}", name.view())));
        auto part = entry_bytes(value);
        if (!part) return refused(std::move(part.error()));
        entries.parts.insert_or_assign(std::string(name.view()), std::move(*part));
    }
    if (auto read = read_chunk_files(folder / kJournalChunkFolder, listed, entries); !read) {
        return refused(std::move(read.error()));
    }
    tree = json::Value();
    return check_package(std::move(entries), Mimetype::NotRequired);
}

void not_read(const OpenError& error) {
    platform::log::write(platform::log::Level::Warn, kEditorLogTarget,
                         fmt::format("an autosave journal could not be read: {}", open_error_name(error)));
}

}  // namespace

Checked read_journal_state(const fs::path& folder) {
    return platform::unless_refused([&] { return read_whole(folder); }, over_limit("does not fit in memory"))
        .and_then([](Checked checked) { return checked; });
}

tl::expected<CheckedProject, OpenError> read_journal_project(const fs::path& folder) {
    auto checked = read_journal_state(folder);
    if (!checked) {
        const OpenError error = project_error_kind(checked.error());
        not_read(error);
        return tl::unexpected(error);
    }
    auto project = read_checked_project(std::move(*checked));
    if (!project) not_read(project.error());
    return project;
}

}  // namespace document
