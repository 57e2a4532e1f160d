#pragma once
// The stored form of a recovery note and the names of an id's files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_error.hpp"
#include "shell/recovery.hpp"

namespace shell::recovery {

// "{stem}.{extension}": the note ("json"), the companion file ("pdf") or the journal
// folder ("journal") of the id written as `stem`.
std::string id_file_name(std::string_view stem, std::string_view extension);

// Whether a file name's stem names an id: digits with an optional leading "+", at most
// 4294967295, leading zeros allowed.
bool is_id_stem(std::string_view stem);

// The note's text: five lines with two spaces of indentation, no line feed after the last.
// Fails with "path contains invalid UTF-8 characters" for an original that is not UTF-8.
platform::FileResult<std::string> note_text(const Info& info);

// The note read from its file: an object (unknown keys skipped, a repeated key refused) or
// an array of the three fields; none when it is anything else or cannot be read.
std::optional<Info> read_note(const std::filesystem::path& note);

}  // namespace shell::recovery
