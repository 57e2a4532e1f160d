#pragma once
// What the ZIP tests share: a folder of their own, archives written and read back whole, and
// the Info-ZIP programs run on them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_contents.hpp"
#include "platform/private_folder.hpp"
#include "shell_command.hpp"
#include "zip/zip_reader.hpp"
#include "zip/zip_records.hpp"

namespace document::zip::test_support {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes_of(std::string_view text);
// Text of some repetition and some noise, so that it compresses but not to nothing.
Bytes sample_bytes(std::size_t length, std::uint32_t seed);

// A folder of the test's own, removed with everything in it; failing to make one throws.
platform::PrivateFolder test_folder();

using platform::testing::read_file;
void write_file(const std::filesystem::path& path, const Bytes& bytes);

struct EntrySpec {
    std::string name;
    EntryMethod method = EntryMethod::Stored;
    Bytes bytes;
};

// The entries written by `ZipWriter` as the file at `path`; the error's text when a step fails.
ZipResult<void> write_archive(const std::filesystem::path& path, const std::vector<EntrySpec>& entries);

// The whole content of the entry at `index`, read `piece` bytes at a time.
ZipResult<Bytes> read_entry(const ZipReader& reader, std::size_t index, std::size_t piece = 4096);

// Whether a program of that name is on the search path.
bool has_program(const std::string& name);

// Skips the rest of a test that runs `program` where it is missing.
#define SKIP_WITHOUT(program) \
    if (!::document::zip::test_support::has_program(program)) GTEST_SKIP() << program " is not installed; skipped"

// Standard output and standard error.
using ProgramResult = platform::testing::CommandResult;
// `command` run by the shell.
ProgramResult run(const std::string& command);
std::string quoted(const std::filesystem::path& path);

// The entries as `zipinfo -v` shows them, one text per entry with its runs of spaces made
// single.
std::vector<std::string> zipinfo_entries(const std::filesystem::path& path);

}  // namespace document::zip::test_support
