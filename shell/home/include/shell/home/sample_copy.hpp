#pragma once
// Writing a fresh copy of a sample project into the samples folder, under the first name
// not taken yet: the file name itself, then the stem followed by " 2" ... " 999" before the
// extension ("Countdown 2.bkinema"). Nothing there is ever replaced. A sample with companion
// files becomes a folder of such a name holding them and the package under its own name.
// The package reaches its name only once it is written whole: a failed copy leaves no file
// under that name and no temporary file behind. Main thread only.
//
// Naming without replacing needs a file system that can rename without replacing (ext4,
// XFS, Btrfs, tmpfs) or, failing that, make hard links (NFS among others); on one with
// neither, such as FAT, a copy fails with the system's error. An error names the samples
// folder, never a file inside it.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/expected.hpp"
#include "platform/file_error.hpp"
#include "shell/sample_entry.hpp"

namespace shell::home {

// Why a sample could not be copied; the texts are English in every UI language.
struct [[nodiscard]] SampleCopyError {
    enum class Kind : std::uint8_t {
        NoFileName,  // "a sample needs a file name"
        NoFreeName,  // "no free name for the sample"
        NoCompanionName,  // "a companion needs a file name"
        NoPackage,  // "the sample has no project file"
        File,  // the system's error
    };

    Kind kind = Kind::File;
    platform::FileError file;  // for `File`

    std::string display() const;
};

// Copies `sample` into `folder`, made first with its missing parents; the path of the copy
// to open.
[[nodiscard]] tl::expected<std::filesystem::path, SampleCopyError> copy_sample(const SampleEntry& sample,
                                                                               const std::filesystem::path& folder);

}  // namespace shell::home
