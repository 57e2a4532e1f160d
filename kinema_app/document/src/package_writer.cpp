/*
 * Writes a project as one zip package through an atomic file, so that the target is replaced only
 * at the final commit. The part, manifest and document texts are built first, then the entries are
 * put in a fixed order, the archive is finished and the file is committed. The two public
 * functions differ only in where the time stamp and version come from and in whether a backup can
 * be kept. Failures come back as package errors, and a refused allocation is reported as an I/O
 * error.
 */
#include "document/package_writer.hpp"

#include <chrono>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "document/backup.hpp"
#include "document/container_entry.hpp"
#include "document/entry_method.hpp"
#include "document/json_bytes.hpp"
#include "document/package_format.hpp"
#include "document/written_manifest.hpp"
#include "package_entry.hpp"
#include "package_io.hpp"
#include "platform/atomic_file.hpp"
#include "platform/refused_allocation.hpp"
#include "zip/zip_writer.hpp"

namespace document {

namespace {

using platform::FileError;
using platform::FileResult;

// A failure while the package is assembled, carried as an I/O error with its own text.
tl::unexpected<PackageError> assembly_failure(const PackageError& error) {
    return io_failure(FileError::other(error.display()));
}

// An entry of no known role under a valid name; the rest is not written back.
bool is_other_entry(std::string_view name) {
    // A name that classify_entry_name rejects also gives false, so an invalid name is skipped
    // without failing the save.
    const auto entry = classify_entry_name(name);
    return entry && std::holds_alternative<entry::Other>(*entry);
}

// The texts of the package besides the chunks, thumbnail and other entries, built before
// the archive starts.
struct Texts {
    std::string manifest;
    std::string document;
    std::map<std::string, std::string> parts;
};

// Entries go out one at a time and the first failure ends the run, leaving an unfinished archive
// that the caller must not commit.
FileResult<void> put_entries(zip::ZipWriter& archive, const PackageContents& contents, const Texts& texts) {
    auto put = [&](std::string_view name, EntryMethod method, std::span<const std::uint8_t> bytes) {
        return put_package_entry(archive, name, method, bytes);
    };
    // The mimetype has to come first and be stored uncompressed: the thumbnail reader looks at
    // entry 0 only and turns the package down as not a container otherwise.
    if (auto done = put(kMimetypeEntry, EntryMethod::Stored, bytes_of(kPackageMimetype)); !done) return done;
    if (auto done = put(kManifestEntry, EntryMethod::Deflate, bytes_of(texts.manifest)); !done) return done;
    if (auto done = put(kDocumentEntry, EntryMethod::Deflate, bytes_of(texts.document)); !done) return done;
    // The map iterates in name order, so equal parts are written in the same sequence on each
    // save.
    for (const auto& [name, text] : texts.parts) {
        if (auto done = put(part_entry_name(name), EntryMethod::Deflate, bytes_of(text)); !done) return done;
    }
    for (const auto& [id, chunk] : contents.chunks) {
        // A chunk's `bytes` is dereferenced without a test, so each chunk in the contents must
        // point at its data.
        const Bytes& bytes = *chunk.bytes;
        // The compression is picked per chunk from its kind and its size, unlike the texts, which
        // are deflated whatever their length.
        const EntryMethod method = chunk_method(chunk.kind, bytes.size());
        if (auto done = put(chunk_entry_name(id, chunk.kind), method, bytes); !done) return done;
    }
    if (contents.thumbnail) {
        if (auto done = put(kThumbnailEntry, EntryMethod::Stored, *contents.thumbnail); !done) return done;
    }
    for (const auto& [name, bytes] : contents.others) {
        // Passing over names with a known role keeps `others` from adding a second manifest,
        // document or thumbnail to the archive.
        if (!is_other_entry(name)) continue;
        if (auto done = put(name, EntryMethod::Deflate, bytes); !done) return done;
    }
    return {};
}

// Returning early at any point before the commit leaves the target as it was, because the entries
// go to the atomic file and not to the target itself.
tl::expected<void, PackageError> write_whole(const std::filesystem::path& target, const PackageContents& contents,
                                             bool keep_backup, std::int64_t now, std::string_view app_version) {
    auto file = platform::AtomicFile::create(target);
    if (!file) return io_failure(std::move(file.error()));

    Texts texts;
    auto parts = part_texts(contents);
    if (!parts) return assembly_failure(parts.error());
    texts.parts = std::move(*parts);
    // The manifest is derived from the finished part texts, so these must be built and moved into
    // `texts` before this call.
    PackageManifest manifest = written_manifest(contents, texts.parts, now);
    manifest.app_version = app_version;
    texts.manifest = manifest_text(manifest);
    auto document = value_to_json_bytes(contents.document);
    if (!document) return assembly_failure(document.error());
    texts.document = std::move(*document);

    zip::ZipWriter archive(file->fd());
    if (auto put = put_entries(archive, contents, texts); !put) return io_failure(std::move(put.error()));
    // Finishing must come before the commit, since a zip archive can be opened only once its
    // central directory has been written at the end.
    if (auto finished = archive.finish(); !finished) return io_failure(file_error(finished.error()));
    // The flag parameter hides the function of the same name, hence the `document::` qualifier. A
    // null hook means that nothing runs before the replacement.
    const platform::BeforeReplace backup = keep_backup ? platform::BeforeReplace(document::keep_backup) : nullptr;
    if (auto committed = file->commit(backup); !committed) return io_failure(std::move(committed.error()));
    return {};
}

tl::expected<void, PackageError> write_stamped(const std::filesystem::path& target, const PackageContents& contents,
                                               bool keep_backup, std::int64_t now, std::string_view app_version) {
    // A refused allocation drops the temporary file with the writer's other state.
    return platform::unless_refused(
               [&] { return write_whole(target, contents, keep_backup, now, app_version); },
               PackageError(PackageError::Io{FileError::other("the package does not fit in memory")}))
        .and_then([](tl::expected<void, PackageError> written) { return written; });
}

}  // namespace

tl::expected<void, PackageError> write_project(const std::filesystem::path& target, const PackageContents& contents,
                                               bool keep_backup) {
    // The clock is read once here and the value is passed down, so one save works with a single
    // time.
    return write_stamped(target, contents, keep_backup, save_time(std::chrono::system_clock::now()), kAppVersion);
}

tl::expected<void, PackageError> write_project_at(const std::filesystem::path& target, const PackageContents& contents,
                                                  std::int64_t time, std::string_view app_version) {
    // Time and version come from the caller and no backup is kept, so the output depends on
    // neither the clock nor kAppVersion.
    return write_stamped(target, contents, false, time, app_version);
}

}  // namespace document
