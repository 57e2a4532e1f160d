#pragma once
// Opening a package: every entry checked against the limits on what it claims before it is
// read, the manifest, parts and chunks checked (each chunk against its name), and the
// project read from the document. A failure is one of the five kinds shown to the user;
// nothing of the package is kept after it.
//
// Each call works on its own file handle and buffers and touches no shared state, so calls
// on several threads may run at once.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "document/open_error.hpp"
#include "document/package_contents.hpp"
#include "document/package_error.hpp"
#include "model/document_error.hpp"
#include "model/read/project_reader.hpp"
#include "platform/expected.hpp"

namespace document {

// An opened package: the project and what its next save needs beside it.
struct OpenedProject {
    model::LoadedProject loaded;
    // The package's facts a save writes back: "created", the versions, the other manifest
    // keys, the part and chunk infos with other keys, the parts, the thumbnail and the
    // other entries. Its document and chunks stay empty: a save takes them from the project.
    PackageContents kept;
    std::filesystem::path path;
    // The path's file name as text (bytes that are not UTF-8 replaced by U+FFFD), or
    // "Untitled" when the path does not end in one.
    std::string name;
};

// The project of a package (or journal) whose checks passed, and what its next save writes
// back besides the project (see `OpenedProject::kept`).
struct CheckedProject {
    model::LoadedProject loaded;
    PackageContents kept;
};

// Reads the project from the checked document and chunks. A project that does not hold
// together is logged at info level as "a project does not hold together: {}" and is too
// large when it breaks a project limit, damaged otherwise. Asset paths stay as stored.
[[nodiscard]] tl::expected<CheckedProject, OpenError> read_checked_project(CheckedPackage checked);

// Reads the package at `path`. Relative asset paths are taken from the package's folder.
// A package error is logged and shown as `project_error_kind` says; a project that does
// not hold together is logged at info level as "a project does not hold together: {}" and
// is too large when it breaks a project limit, damaged otherwise.
[[nodiscard]] tl::expected<OpenedProject, OpenError> read_project(const std::filesystem::path& path);

// The same read on a package held in memory, as if it were the file at `path`.
[[nodiscard]] tl::expected<OpenedProject, OpenError> read_project(std::span<const std::uint8_t> package,
                                                                  const std::filesystem::path& path);

// The contents a save of `loaded` writes: its document and chunks, and what the package it
// came from kept (see `OpenedProject::kept`), so that a save of an unchanged project keeps
// the package's other manifest keys, parts and other entries byte for byte.
[[nodiscard]] tl::expected<PackageContents, model::DocumentError> contents_to_save(const model::LoadedProject& loaded,
                                                                                   const PackageContents& kept);

// The bytes of a package's "thumbnail.png", or none when it has none. Only the first entry
// (a stored mimetype of this family of applications, whatever its kind word) and the
// thumbnail are read, under `limits`' entry count, thumbnail size and packing ratio; the
// manifest is not looked at.
[[nodiscard]] tl::expected<std::optional<Bytes>, PackageError> read_package_thumbnail(const std::filesystem::path& path,
                                                                                      const PackageLimits& limits);
[[nodiscard]] tl::expected<std::optional<Bytes>, PackageError> read_package_thumbnail(
    std::span<const std::uint8_t> package, const PackageLimits& limits);

}  // namespace document
