#include "shell/home/sample_copy.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/atomic_file.hpp"
#include "platform/scope_guard.hpp"
#include "platform/utf8.hpp"

namespace shell::home {

namespace fs = std::filesystem;

namespace {

using Kind = SampleCopyError::Kind;

// The numbers tried after the plain name.
constexpr int kLastNumber = 999;

tl::unexpected<SampleCopyError> failure(Kind kind) { return tl::unexpected(SampleCopyError{kind, {}}); }

// The error told against the samples folder: the temporary or inner file it happened at
// means nothing to the user.
tl::unexpected<SampleCopyError> failure(const platform::FileError& error, const fs::path& folder) {
    using FileKind = platform::FileError::Kind;
    platform::FileError plain = error.kind == FileKind::System ? platform::FileError::system_error(error.system.value())
                                                               : platform::FileError::refusal(error.kind);
    return tl::unexpected(SampleCopyError{Kind::File, std::move(plain).with_path(folder)});
}

// The last component of `name` when it is a normal one: not empty, not "." nor "..".
std::optional<std::string_view> last_normal_component(std::string_view name) {
    std::string_view last;
    while (!name.empty()) {
        const std::size_t cut = name.find('/');
        const std::string_view part = name.substr(0, cut);
        if (!part.empty() && part != ".") last = part;
        name = cut == std::string_view::npos ? std::string_view{} : name.substr(cut + 1);
    }
    if (last.empty() || last == "..") return std::nullopt;
    return last;
}

// A file name split at its last "." for numbering; a name whose only "." comes first has
// no extension.
struct NameParts {
    std::string stem;
    std::optional<std::string> extension;

    // The plain name for 1, else the stem with the number.
    std::string numbered(int n) const {
        std::string name = stem;
        if (n > 1) name += " " + std::to_string(n);
        if (extension) name += "." + *extension;
        return name;
    }
};

NameParts split_name(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const bool has_extension = dot != std::string_view::npos && dot > 0;
    const std::string_view stem = has_extension ? name.substr(0, dot) : name;
    NameParts parts{platform::is_utf8(stem) ? std::string(stem) : std::string("Sample"), std::nullopt};
    if (has_extension && platform::is_utf8(name.substr(dot + 1))) parts.extension = std::string(name.substr(dot + 1));
    return parts;
}

// Gives `from` the name `to` unless something stands there; 0 or the errno value.
int rename_unless_taken(const fs::path& from, const fs::path& to) {
    const int refused = platform::rename_no_replace(from, to);
    if (refused != EINVAL && refused != ENOSYS) return refused;
    // A file system that cannot refuse to replace in a rename still refuses a link.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

// The package written whole into a temporary file of `folder`, then named by the first
// free candidate.
tl::expected<fs::path, SampleCopyError> copy_file(const SampleEntry& sample, const NameParts& name,
                                                  const fs::path& folder) {
    auto temporary = platform::create_temp_sibling(folder);
    if (!temporary) return failure(temporary.error(), folder);
    bool named = false;
    int fd = temporary->fd;
    const platform::ScopeGuard tidy([&] {
        if (fd >= 0) ::close(fd);
        if (!named) ::unlink(temporary->path.c_str());
    });
    if (auto written = platform::write_all(fd, sample.package); !written) return failure(written.error(), folder);
    if (::fsync(fd) != 0 || ::close(std::exchange(fd, -1)) != 0)
        return failure(platform::FileError::system_error(errno), folder);
    for (int n = 1; n <= kLastNumber; ++n) {
        const fs::path target = folder / name.numbered(n);
        const int error = rename_unless_taken(temporary->path, target);
        if (error == EEXIST) continue;
        if (error != 0) return failure(platform::FileError::system_error(error), folder);
        named = true;
        platform::sync_folder(folder);
        return target;
    }
    return failure(Kind::NoFreeName);
}

// A new folder named by the first free candidate, the companions and the package in it.
tl::expected<fs::path, SampleCopyError> copy_into_folder(const SampleEntry& sample, std::string_view file_name,
                                                         const NameParts& name, const fs::path& folder) {
    std::optional<fs::path> made;
    const NameParts folder_name{name.stem, std::nullopt};
    for (int n = 1; n <= kLastNumber && !made; ++n) {
        const fs::path candidate = folder / folder_name.numbered(n);
        if (::mkdir(candidate.c_str(), 0777) == 0) {
            made = candidate;
        } else if (errno != EEXIST) {
            return failure(platform::FileError::system_error(errno), folder);
        }
    }
    if (!made) return failure(Kind::NoFreeName);
    platform::sync_folder(folder);
    for (const CompanionFile& companion : sample.companions) {
        const std::optional<std::string_view> companion_name = last_normal_component(companion.name);
        if (!companion_name) return failure(Kind::NoCompanionName);
        if (auto stored = platform::store_file_atomically(*made / *companion_name, companion.bytes); !stored)
            return failure(stored.error(), folder);
    }
    const fs::path package = *made / file_name;
    if (auto stored = platform::store_file_atomically(package, sample.package); !stored)
        return failure(stored.error(), folder);
    return package;
}

}  // namespace

std::string SampleCopyError::display() const {
    switch (kind) {
        case Kind::NoFileName: return "a sample needs a file name";
        case Kind::NoFreeName: return "no free name for the sample";
        case Kind::NoCompanionName: return "a companion needs a file name";
        case Kind::NoPackage: return "the sample has no project file";
        case Kind::File: break;
    }
    return file.display();
}

tl::expected<fs::path, SampleCopyError> copy_sample(const SampleEntry& sample, const fs::path& folder) {
    if (sample.package.empty()) return failure(Kind::NoPackage);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return failure(platform::FileError::system_error(error.value()), folder);
    const std::optional<std::string_view> file_name = last_normal_component(sample.file_name);
    if (!file_name) return failure(Kind::NoFileName);
    const NameParts name = split_name(*file_name);
    if (sample.companions.empty()) return copy_file(sample, name, folder);
    return copy_into_folder(sample, *file_name, name, folder);
}

}  // namespace shell::home
