#pragma once
// What the package reader and writer tests share: contents of every kind, and packages
// read back entry by entry.

#include <filesystem>
#include <string>
#include <vector>

#include "document/package_contents.hpp"
#include "zip_test_support.hpp"

namespace document::test_support {

using zip::test_support::EntrySpec;

// The bytes of the picture embedded in `sample_contents`, and its id.
Bytes sample_picture();
ChunkId sample_picture_id();

// Contents of every kind: a project with an embedded picture (a chunk of kind "bin", long
// enough to be compressed), a file
// at a relative path and one at an absolute path; the parts "b" and "a"; a chunk of kind
// "png"; a thumbnail; other entries, some of which are not written back; and manifest
// keys, part and chunk infos with keys this version does not know.
PackageContents sample_contents();

// The JSON text of a document whose project holds `project_members` ("" for none).
platform::json::Value document_value(const std::string& project_members);

// The entries of the archive at `path`, in order, each read whole.
std::vector<EntrySpec> archive_entries(const std::filesystem::path& path);

// The text of an entry's bytes.
std::string text_of(const Bytes& bytes);

}  // namespace document::test_support
