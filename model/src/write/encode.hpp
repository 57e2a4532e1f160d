#pragma once
// The scalar encodings that every record writer shares, and the refusal of a number that
// the reader could not take back.

#include <cstddef>
#include <string_view>

#include "model/document_error.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "platform/json_out.hpp"

namespace model::write {

using platform::json::Out;
using platform::json::Value;

// "the value of `{key}` is not a finite number": written as null it would not read back,
// so nothing is written.
tl::unexpected<DocumentError> not_finite(std::string_view key);

// "the value of `{key}` is not one of its words": an enumeration code out of range.
tl::unexpected<DocumentError> not_a_word(std::string_view key);

// "the value of `{key}` has no text": a colour table without the cube text it came from.
tl::unexpected<DocumentError> no_text(std::string_view key);

}  // namespace model::write
