#pragma once
// Recovery notes: beside each autosave journal N.journal in the running process's session
// folder, a note N.json says which document the journal belongs to and when it was written.
// The notes of a session folder are listed as recovery entries, which are discarded whole.
//
// Every call runs on the main thread. The calls that work on the running process's session
// folder (writing and removing by id) do nothing when the session folder cell holds none.
// Failures are dropped: the journal stays usable and the next autosave writes the note again.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace shell::recovery {

struct Info {
    std::string name;  // the document's display name when the note was written
    std::optional<std::filesystem::path> original;  // the document's file, when it has one
    std::int64_t saved_at = 0;  // whole seconds since 1970 (0 for a clock before that)
    bool operator==(const Info&) const = default;
};

struct RecoveryEntry {
    std::filesystem::path folder;  // the session folder it was listed from
    std::filesystem::path companion;  // the journal folder N.journal, or the file N.pdf or "document.pdf"
    std::filesystem::path note;  // N.json or "info.json"
    Info info;
};

// Writes the note of document `id` into the session folder, replacing it whole. An
// `original` that is not valid UTF-8 writes nothing.
void write_recovery_info(std::uint32_t id, const Info& info);

// Removes the note N.json, the file N.pdf and the journal folder N.journal of `id` from the
// session folder. A symbolic link among them is removed as a link; nothing is followed.
void remove_recovery_files(std::uint32_t id);

// The entries of `folder`, never failing: the fixed pair "info.json" and "document.pdf"
// first, then every note N.json (N an unsigned 32-bit decimal, "+" and leading zeros
// allowed) that reads as an `Info` and whose companion exists (the folder N.journal, else
// the file N.pdf), in the order the system lists them. Then, in listing order, every
// journal folder left without a readable note, as an entry whose note is N.json (missing or
// malformed) and whose `Info` has an empty name, no original and the folder's modification
// time, so that no journal is ever taken for an empty folder.
std::vector<RecoveryEntry> list_recovery_entries(const std::filesystem::path& folder);

// Removes the entry's note and companion (a companion that is a symbolic link as the link
// alone) and, when that leaves no entry in its folder, the whole folder. Links inside a
// removed folder are removed, never followed.
void discard_recovery(const RecoveryEntry& entry);

}  // namespace shell::recovery
