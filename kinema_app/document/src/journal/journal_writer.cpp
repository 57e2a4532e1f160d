/*
 * Keeps an autosave journal on disk: a folder with one file per chunk and a state file for the
 * rest. `find_journal` makes the folder and notes which chunk files it already holds;
 * `write_journal` uses and updates that set, so a chunk is stored once and not with each save. The
 * same `Journal` must therefore be passed from one write to the next.
 */
#include "document/journal/journal_writer.hpp"

#include <string>
#include <system_error>
#include <variant>

#include <fmt/format.h>

#include "document/container_entry.hpp"
#include "document/log_target.hpp"
#include "document/written_manifest.hpp"
#include "journal/journal_layout.hpp"
#include "journal/journal_state.hpp"
#include "package_io.hpp"
#include "platform/atomic_file.hpp"
#include "platform/log.hpp"
#include "platform/refused_allocation.hpp"
#include "platform/utf8.hpp"

namespace document {

namespace {

namespace fs = std::filesystem;

using Written = tl::expected<JournalWritten, PackageError>;

void no_journal(const std::error_code& error) {
    platform::log::write(platform::log::Level::Warn, kEditorLogTarget,
                         fmt::format("no autosave journal: {}", error.message()));
}

// The chunk a listed file name stands for, read as the name of an entry of a package's
// chunk folder; none for every other name.
std::optional<ChunkKey> chunk_key_of(std::string_view name) {
    // Checked first, as a file name on disk can be any bytes; one that is not UTF-8 is passed
    // over.
    if (!platform::is_utf8(name)) return std::nullopt;
    auto entry = classify_entry_name(fmt::format("{}/{}", kJournalChunkFolder, name));
    if (!entry) return std::nullopt;
    const auto* chunk = std::get_if<entry::Chunk>(&*entry);
    if (!chunk) return std::nullopt;
    return ChunkKey{chunk->id, chunk->kind};
}

// The digest alone is not enough: the same digest under another kind is another file, and the old
// one counts as unused.
bool uses(const PackageContents& contents, const ChunkKey& key) {
    const auto found = contents.chunks.find(key.digest);
    return found != contents.chunks.end() && found->second.kind == key.kind;
}

// The order matters: new chunk files, then the state that lists them, then the removal of files it
// no longer uses. A write that stops part-way leaves a state file whose chunks have not been
// removed.
Written write_whole(Journal& journal, const PackageContents& contents, std::int64_t now) {
    const fs::path chunk_folder = journal.folder / kJournalChunkFolder;
    JournalWritten written;
    for (const auto& [id, chunk] : contents.chunks) {
        ChunkKey key{id, chunk.kind};
        // With 100 chunks of which one is new, only that one is stored. `written` counts what this
        // call stored: a new chunk of 1000 bytes and a state of 300 give 1300.
        if (journal.present.contains(key)) continue;
        // The kind becomes part of a file name: nothing but a chunk kind may get there.
        if (!is_chunk_kind(chunk.kind)) return tl::unexpected(damaged(bad_chunk_kind(chunk.kind)));
        const Bytes& bytes = *chunk.bytes;
        auto stored = platform::store_file_atomically(chunk_folder / chunk_file_name(id, chunk.kind), bytes);
        if (!stored) return io_failure(std::move(stored.error()));
        ++written.chunk_files;
        written.bytes += bytes.size();
        // Noted only once the file is stored, so a chunk that failed is tried again by the next
        // write, while those stored before the failure are not.
        journal.present.insert(std::move(key));
    }

    auto parts = part_texts(contents);
    if (!parts) return tl::unexpected(std::move(parts.error()));
    auto state = state_text(manifest_value(written_manifest(contents, *parts, now)), contents);
    if (!state) return tl::unexpected(std::move(state.error()));
    if (auto stored = platform::store_file_atomically(journal.folder / kJournalStateFile, bytes_of(*state)); !stored) {
        return io_failure(std::move(stored.error()));
    }
    written.bytes += state->size();

    // Erasing gives the next position, so the loop steps forward itself only when it keeps a key.
    for (auto at = journal.present.begin(); at != journal.present.end();) {
        if (uses(contents, *at)) {
            ++at;
            continue;
        }
        std::error_code ignored;
        // A file that cannot be removed does not fail the save. Its key is dropped all the same,
        // so the chunk is stored anew if it comes back into use.
        fs::remove(chunk_folder / chunk_file_name(at->digest, at->kind), ignored);
        at = journal.present.erase(at);
    }
    return written;
}

}  // namespace

// Without a session folder there is no journal, and nothing is logged. Session 7 gets the folder
// "7.journal"; one that already exists is taken over with its chunk files.
std::optional<Journal> find_journal(const fs::path* session_folder, std::uint32_t session_number) {
    if (!session_folder) return std::nullopt;
    Journal journal{*session_folder / fmt::format("{}.journal", session_number), {}};
    const fs::path chunk_folder = journal.folder / kJournalChunkFolder;
    std::error_code error;
    fs::create_directories(chunk_folder, error);
    if (error) {
        no_journal(error);
        return std::nullopt;
    }
    fs::directory_iterator listing(chunk_folder, error);
    if (error) {
        no_journal(error);
        return std::nullopt;
    }
    for (; listing != fs::directory_iterator(); listing.increment(error)) {
        // A listing that breaks off keeps the keys found so far; a chunk it missed is simply
        // written again when needed.
        if (error) break;
        std::error_code unreadable;
        if (!listing->is_regular_file(unreadable)) continue;
        if (auto key = chunk_key_of(listing->path().filename().native())) journal.present.insert(std::move(*key));
    }
    return journal;
}

Written write_journal(Journal& journal, const PackageContents& contents, std::int64_t now) {
    // Chunks stored before memory ran out stay noted in `journal`, so a later call goes on from
    // there.
    return platform::unless_refused(
               [&] { return write_whole(journal, contents, now); },
               PackageError(PackageError::Io{platform::FileError::other("the journal does not fit in memory")}))
        .and_then([](Written written) { return written; });
}

}  // namespace document
