#pragma once
// The guides the user has already learned, stored as "learned.json" in the data folder (a
// JSON array of guide ids) and loaded once per owner, the learn panel, on the main thread.

#include <optional>
#include <string>
#include <unordered_set>

#include "platform/file_error.hpp"

namespace shell::learn {

using LearnedGuides = std::unordered_set<std::string>;

// The set in `owner`, read from "learned.json" when the slot is still empty. Without a
// data folder, or when the file is missing, unreadable or anything but an array of
// strings, the set is empty; nothing is reported. A set already in the slot is returned
// as it is, whatever the file holds now.
LearnedGuides& load_learned_guides(std::optional<LearnedGuides>& owner);

// The file's text: the ids in ascending byte order, one a line indented by two spaces
// between "[" and "]" ("[]" when empty), no newline at the end. Quotes and backslashes are
// escaped, control characters as "\b", "\f", "\n", "\r", "\t" or "\u00xx"; the rest is kept.
std::string learned_guides_text(const LearnedGuides& guides);

// Adds the ids "learned.json" holds now to the set (none when it is not an array of
// strings), then writes the set whole over it; without a data folder nothing is read or
// written and the write counts as done.
platform::FileResult<void> save_learned_guides(LearnedGuides& guides);

}  // namespace shell::learn
