/*
 * Works out which files of a model belong to this platform, where they lie and whether they are
 * present and intact, and removes model folders. Files live under models_dir/name/version.
 * Presence is a cheap check of type and size; verified_model_files goes further and compares the
 * SHA-256, recording each match by path and checksum so that a recorded file need not be hashed
 * again. Removing a folder also drops the records of the paths inside it.
 */
#include "shell/ml/model_files.hpp"

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <system_error>

#include "platform/hex.hpp"
#include "platform/regular_file.hpp"
#include "verified_files.hpp"

namespace shell::ml {

namespace {

constexpr std::size_t kReadChunk = std::size_t{1} << 20;

// A file that names no platform belongs to all of them.
bool for_this_computer(const ModelFile& file) { return !file.platform || *file.platform == kPlatformWord; }

// Takes an errno value, so it must be read before another call can change errno.
ModelError io_error(int error) { return ModelError(ModelError::Kind::Io, std::generic_category().message(error)); }

// The file's SHA-256 as 64 lower-case hexadecimal digits.
tl::expected<std::string, ModelError> file_digest(const std::filesystem::path& path) {
    // Something swapped in after the length check is not waited on (a FIFO) nor read.
    const auto file = platform::open_regular_file(path, std::numeric_limits<std::uint64_t>::max());
    if (!file) {
        const platform::RegularFileError& error = file.error();
        // Only a System error carries a message worth passing on; the other kinds are all reported
        // as not being a regular file.
        if (error.kind != platform::RegularFileError::Kind::System) {
            return tl::unexpected(ModelError(ModelError::Kind::Io, "not a regular file"));
        }
        return tl::unexpected(ModelError(ModelError::Kind::Io, error.message));
    }
    const int fd = file->fd();
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    // Reading in pieces of 1 MiB keeps a large model file from being held in memory whole. The
    // buffer can stay uninitialised because only the bytes just read are hashed.
    const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(kReadChunk);
    while (true) {
        const ssize_t got = ::read(fd, buffer.get(), kReadChunk);
        // A read interrupted by a signal is tried again; it is not a fault of the file.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return tl::unexpected(io_error(errno));
        if (got == 0) break;
        crypto_hash_sha256_update(&state, buffer.get(), std::size_t(got));
    }
    std::uint8_t digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, digest);
    return platform::to_hex(digest);
}

}  // namespace

// The result refers into `files`, which must outlive it and must not be resized meanwhile.
std::vector<std::reference_wrapper<const ModelFile>> platform_files(const std::vector<ModelFile>& files) {
    std::vector<std::reference_wrapper<const ModelFile>> mine;
    for (const ModelFile& file : files) {
        if (for_this_computer(file)) mine.emplace_back(file);
    }
    return mine;
}

// A model is available if it has at least one file for this platform and the model it needs, if
// any, is in the catalogue and has one too. Needs are followed one level deep: what the needed
// model itself needs is not looked at.
bool model_available_here(const Model& model, const std::vector<Model>& catalogue) {
    if (platform_files(model.file).empty()) return false;
    if (!model.needs) return true;
    const Model* needed = find_model(catalogue, *model.needs);
    return needed != nullptr && !platform_files(needed->file).empty();
}

std::uint64_t platform_bytes(const Model& model) {
    std::uint64_t total = 0;
    for (const ModelFile& file : model.file) {
        if (for_this_computer(file)) total += file.size;
    }
    return total;
}

// Counts the needed model in full, whether or not it is already on disk: a model of 300 bytes that
// needs one of 50 gives 350. A needed id the catalogue lacks adds nothing.
std::uint64_t model_download_size(const Model& model, const std::vector<Model>& catalogue) {
    std::uint64_t total = platform_bytes(model);
    if (model.needs) {
        if (const Model* needed = find_model(catalogue, *model.needs)) total += platform_bytes(*needed);
    }
    return total;
}

std::filesystem::path model_file_path(const std::filesystem::path& models_dir, const Model& model,
                                      const ModelFile& file) {
    return models_dir / model.name / model.version / file.name;
}

bool model_file_present(const std::filesystem::path& models_dir, const Model& model, const ModelFile& file) {
    struct stat info {};
    // stat follows links, so a link to a regular file of the right size counts as present. A file
    // of another length, such as a partly written one, counts as absent.
    if (::stat(model_file_path(models_dir, model, file).c_str(), &info) != 0) return false;
    return S_ISREG(info.st_mode) && std::uint64_t(info.st_size) == file.size;
}

// Also true for a model with no file for this platform, since the loop then has nothing to refuse.
// model_installed therefore asks model_available_here first.
bool model_files_present(const std::filesystem::path& models_dir, const Model& model) {
    for (const ModelFile& file : platform_files(model.file)) {
        if (!model_file_present(models_dir, model, file)) return false;
    }
    return true;
}

// Returns the paths in catalogue order, or the first error met. Files that matched before an error
// keep their records, so a later call can skip hashing them.
tl::expected<std::vector<std::filesystem::path>, ModelError> verified_model_files(
    const std::filesystem::path& models_dir, const Model& model) {
    const auto files = platform_files(model.file);
    // Without this check an empty list would pass the loop and come back as a success with no
    // paths.
    if (files.empty()) return tl::unexpected(ModelError(ModelError::Kind::NotForThisComputer, model.id));
    std::vector<std::filesystem::path> paths;
    for (const ModelFile& file : files) {
        // Checked before the records and the hash, so a file that is missing or of the wrong size
        // is reported as NotInstalled and costs no reading.
        if (!model_file_present(models_dir, model, file)) {
            return tl::unexpected(ModelError(ModelError::Kind::NotInstalled, model.id));
        }
        std::filesystem::path path = model_file_path(models_dir, model, file);
        if (!verified::holds(path, file.sha256)) {
            auto digest = file_digest(path);
            if (!digest) return tl::unexpected(digest.error());
            // A comparison of exact text: the digest is lower-case hexadecimal, so the catalogue's
            // checksum must be written that way too.
            if (*digest != file.sha256) return tl::unexpected(ModelError(ModelError::Kind::Damaged, file.name));
            verified::add(path, file.sha256);
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

// Records a match without looking at the file, so the caller must already have compared its
// contents with `sha256`.
void mark_verified(const std::filesystem::path& path, std::string_view sha256) { verified::add(path, sha256); }

namespace {

// Whether `relative` names a place strictly below the models folder that no link leads to:
// no absolute path, no empty, "." or ".." part, and no link on the way (the place itself may
// be one: removing it removes the link).
bool safely_below(const std::filesystem::path& models_dir, const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    std::filesystem::path at = models_dir;
    // The link test looks at the folder reached so far, before the next part is added. For "a/b"
    // it tests models_dir/a but not models_dir/a/b, and models_dir itself may be a link.
    for (const std::filesystem::path& part : relative) {
        if (part.empty() || part == "." || part == "..") return false;
        std::error_code error;
        if (at != models_dir && std::filesystem::is_symlink(std::filesystem::symlink_status(at, error))) return false;
        at /= part;
    }
    return true;
}

}  // namespace

tl::expected<void, ModelError> remove_model_dir(const std::filesystem::path& models_dir,
                                                const std::filesystem::path& relative) {
    if (!safely_below(models_dir, relative)) {
        return tl::unexpected(
            ModelError(ModelError::Kind::Io, "not a folder inside the models folder: " + relative.string()));
    }
    const std::filesystem::path folder = models_dir / relative;
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    // A folder that is already gone counts as removed, so deleting twice is no error.
    if (error && error != std::errc::no_such_file_or_directory) {
        return tl::unexpected(ModelError(ModelError::Kind::Io, error.message()));
    }
    verified::forget_inside(folder);
    return {};
}

// Time since the file was last modified. There is no age if stat fails or if the modification time
// lies in the future, so a caller does not get a negative one.
std::optional<std::chrono::system_clock::duration> file_age(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    using namespace std::chrono;
    // Seconds the clock's duration cannot hold have no age.
    constexpr auto kMostSeconds = duration_cast<seconds>(system_clock::duration::max()).count() - 1;
    if (info.st_mtim.tv_sec > kMostSeconds || info.st_mtim.tv_sec < -kMostSeconds) return std::nullopt;
    const auto modified = system_clock::time_point(
        duration_cast<system_clock::duration>(seconds(info.st_mtim.tv_sec) + nanoseconds(info.st_mtim.tv_nsec)));
    const auto now = system_clock::now();
    if (modified > now) return std::nullopt;
    return now - modified;
}

}  // namespace shell::ml
