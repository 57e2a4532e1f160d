#pragma once
// Reading an autosave journal back: "state.json" and the chunk files it names, each read
// within a bound that is checked before anything is reserved, rebuilt into the entries a
// package would hold and put through the same checks as a package (without its mimetype).

#include <filesystem>

#include "document/open_error.hpp"
#include "document/package_contents.hpp"
#include "document/package_error.hpp"
#include "document/package_reader.hpp"
#include "platform/expected.hpp"

namespace document {

// The checked content of the journal in `folder`. Refusals, the first the result:
//   "state.json" over 553648128 bytes, or a chunk file over 2 GiB: `Limit` "{path} is {}
//     bytes" ("{path} grew while read" when it grows past the bound while read, "does not
//     fit in memory" when its size cannot be reserved); a file that cannot be read: `Io`;
//   a state that is no JSON, or lacks or repeats "manifest", "document" or "parts":
//     `Damaged` "journal state: {}" with the JSON reader's text;
//   more than 200000 chunks listed: `Limit` "{} chunks";
//   a part name that breaks the rule: `Damaged` "part name {}";
//   a chunk id other than 64 lower-case hexadecimal digits: `Damaged` "chunk id {}"; a
//     chunk kind that is no chunk kind: `Damaged` "bad chunk kind {}";
//   chunk files over 4 GiB together: `Limit` "{} bytes of chunks";
//   then the package checks' own refusals.
[[nodiscard]] tl::expected<CheckedPackage, PackageError> read_journal_state(const std::filesystem::path& folder);

// The project of the journal in `folder` and what its next save writes back. A package
// error becomes the open error `project_error_kind` makes of it, a project that does not
// hold together the one `read_checked_project` makes; either is then logged as the
// warning "an autosave journal could not be read: {}" with `open_error_name`.
[[nodiscard]] tl::expected<CheckedProject, OpenError> read_journal_project(const std::filesystem::path& folder);

}  // namespace document
