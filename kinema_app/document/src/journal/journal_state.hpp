#pragma once
// "state.json" of a journal: one compact JSON object of the manifest, the document and the
// parts by name. Written in that key order; read in any order, other keys ignored.

#include <string>

#include "document/package_contents.hpp"
#include "document/package_error.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "platform/json_read.hpp"

namespace document {

// The state's compact text: `manifest`, then the document and the parts of `contents`.
// Memory refused on the way is `Damaged` "not writable as JSON: out of memory".
[[nodiscard]] tl::expected<std::string, PackageError> state_text(const platform::json::Value& manifest,
                                                                 const PackageContents& contents);

// The members of a state, pointing into the tree it was read from.
struct StateMembers {
    const platform::json::Value* manifest = nullptr;
    const platform::json::Value* document = nullptr;
    const platform::json::Value* parts = nullptr;  // an object
};

// The three members of `tree`: a missing or repeated one is the JSON reader's "missing
// field" or "duplicate field", "parts" other than an object an invalid type.
[[nodiscard]] platform::json::Read<StateMembers> read_state(const platform::json::Value& tree);

}  // namespace document
