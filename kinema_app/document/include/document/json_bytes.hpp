#pragma once
// JSON values as the bytes a package or journal stores: compact text, no white space.

#include <string>

#include "document/package_error.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"

namespace document {

// The value's compact JSON text (non-finite numbers as null, strings with the standard
// escapes), or `Damaged` "not writable as JSON: {}" when the text cannot be built.
[[nodiscard]] tl::expected<std::string, PackageError> value_to_json_bytes(const platform::json::Value& value);

}  // namespace document
