/*
 * Opens a project package from a file or from bytes in memory, and prepares its contents for the
 * next save. Both ways in unpack and check the archive, load the model from the checked parts,
 * resolve asset paths and name the document. What the model does not hold, such as unknown
 * manifest keys, other entries and earlier versions, travels beside it as kept facts.
 * `contents_to_save` joins those facts with a freshly written document and chunks. Refused memory
 * is reported as a project that is too large.
 */
#include "document/package_reader.hpp"

#include <utility>
#include <variant>

#include <fmt/format.h>

#include "document/display_name.hpp"
#include "document/log_target.hpp"
#include "document/package_manifest.hpp"
#include "loggable.hpp"
#include "model/write/project_write.hpp"
#include "package_entries.hpp"
#include "platform/log.hpp"
#include "platform/refused_allocation.hpp"
#include "platform/utf8.hpp"
#include "read_only_file.hpp"
#include "row_text.hpp"
#include "zip/zip_reader.hpp"

namespace document {

namespace {

namespace fs = std::filesystem;

using Opened = tl::expected<OpenedProject, OpenError>;

OpenError not_holding_together(const model::DocumentError& error) {
    platform::log::write(platform::log::Level::Info, kLogTarget,
                         fmt::format("a project does not hold together: {}", loggable(error.display())));
    // The caller learns only the kind; the detailed text goes to the log above.
    const bool too_large = std::holds_alternative<model::DocumentError::TooLarge>(error.v);
    return {too_large ? OpenError::Kind::TooLarge : OpenError::Kind::Damaged, {}};
}

// Every relative asset path (empty, or not starting with "/") taken from `folder`.
void resolve_asset_paths(model::Project& project, const fs::path& folder) {
    // A bare file name has no parent folder, so its relative paths stay as they are.
    if (folder.empty()) return;
    for (model::Asset& asset : project.assets) {
        if (!asset.path || asset.path->starts_with('/')) continue;
        // For a project at /work/film, the path img/a.png becomes /work/img/a.png. Bytes that are
        // not valid UTF-8 are replaced here, so such a folder name does not survive exactly.
        asset.path = platform::utf8_lossy((folder / *asset.path).native());
    }
}

std::string document_name(const fs::path& path) {
    std::string name = display_name(path);
    return name.empty() ? row_text(model::UiRow::Untitled) : name;
}

// What a save writes back of the package besides the project.
PackageContents kept_facts(CheckedPackage&& checked) {
    // The document and chunks are left out on purpose: they go stale with the first edit, and
    // `contents_to_save` supplies new ones.
    PackageContents kept;
    kept.created = checked.manifest.created;
    kept.prior_version_known = checked.version_not_one;
    kept.prior_version = checked.version;
    kept.prior_min_reader = checked.min_reader;
    kept.extra_manifest_keys = std::move(checked.manifest.extra);
    kept.prior_part_infos = std::move(checked.part_infos);
    kept.prior_chunk_infos = std::move(checked.chunk_infos);
    kept.parts = std::move(checked.parts);
    kept.thumbnail = std::move(checked.thumbnail);
    kept.others = std::move(checked.others);
    return kept;
}

Opened open_checked(CheckedPackage checked, const fs::path& path) {
    auto read = read_checked_project(std::move(checked));
    if (!read) return tl::unexpected(std::move(read.error()));
    resolve_asset_paths(read->loaded.project, path.parent_path());
    return OpenedProject{std::move(read->loaded), std::move(read->kept), path, document_name(path)};
}

Opened open_archive(const zip::ZipResult<zip::ZipReader>& archive, const fs::path& path) {
    // Whatever the reason the archive did not open, it is reported as not being a project file.
    if (!archive) return tl::unexpected(project_error_kind(PackageError::NotAContainer{}));
    auto checked = read_package(*archive);
    if (!checked) return tl::unexpected(project_error_kind(checked.error()));
    return open_checked(std::move(*checked), path);
}

// `read()`, or too large when memory was refused on the way (the entries' own buffers
// report it with their names).
template <class Read>
Opened unless_memory_refused(Read read) {
    // Two results are nested here: the outer error means memory was refused, while an ordinary
    // failure sits inside and is returned unchanged below.
    auto opened = platform::unless_refused(read, OpenError{OpenError::Kind::TooLarge, {}});
    if (!opened) return tl::unexpected(std::move(opened.error()));
    return std::move(*opened);
}

}  // namespace

tl::expected<CheckedProject, OpenError> read_checked_project(CheckedPackage checked) {
    model::UnpackedProject source;
    source.manifest.json = manifest_value(checked.manifest);
    source.document = std::move(checked.document);
    // Takes the chunk bytes while `checked` is still whole; it is given up to `kept_facts` only
    // after the load has succeeded.
    for (const auto& [id, chunk] : checked.chunks) source.chunks.emplace(id, chunk.bytes);
    auto loaded = model::read_project_container(source);
    if (!loaded) return tl::unexpected(not_holding_together(loaded.error()));
    return CheckedProject{std::move(*loaded), kept_facts(std::move(checked))};
}

Opened read_project(const fs::path& path) {
    return unless_memory_refused([&]() -> Opened {
        // `file` must stay open until the archive has been read, because the reader is given only
        // its descriptor.
        auto file = ReadOnlyFile::open(path);
        if (!file) return tl::unexpected(project_error_kind(PackageError::Io{std::move(file.error())}));
        return open_archive(zip::ZipReader::open_file(file->fd()), path);
    });
}

Opened read_project(std::span<const std::uint8_t> package, const fs::path& path) {
    return unless_memory_refused([&] { return open_archive(zip::ZipReader::open_bytes(package), path); });
}

tl::expected<PackageContents, model::DocumentError> contents_to_save(const model::LoadedProject& loaded,
                                                                     const PackageContents& kept) {
    auto payload = model::write::project_to_value(loaded);
    if (!payload) return tl::unexpected(std::move(payload.error()));
    // Works on a copy, so `kept` can serve further saves. A project that cannot be written returns
    // its error before the copy is made.
    PackageContents contents = kept;
    contents.document = std::move(payload->document);
    contents.chunks = std::move(payload->chunks);
    return contents;
}

}  // namespace document
