#pragma once
// The guides the user has already learned, stored as "learned.json" in the data folder (a
// JSON array of guide ids) and loaded once per owner, the learn panel, on the main thread.

#include <optional>
#include <string>
#include <unordered_set>

namespace shell::learn {

using LearnedGuides = std::unordered_set<std::string>;

// The set in `owner`, read from "learned.json" when the slot is still empty. Without a
// data folder, or when the file is missing, unreadable or anything but an array of
// strings, the set is empty; nothing is reported. A set already in the slot is returned
// as it is, whatever the file holds now.
LearnedGuides& load_learned_guides(std::optional<LearnedGuides>& owner);

}  // namespace shell::learn
