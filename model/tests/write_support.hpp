#pragma once
// Helpers of the writer tests: written values as compact text.

#include <string>

#include "model/document_error.hpp"
#include "platform/expected.hpp"
#include "platform/json.hpp"
#include "platform/json_writer.hpp"

namespace model::test {

// The compact text of a written value, or "error: " and the refusal's text.
inline std::string text_of(const tl::expected<platform::json::Value, DocumentError>& written) {
    if (!written) return "error: " + written.error().display();
    return platform::json::dump(*written);
}

// An object filled by one field writer, as text.
template <class Write>
std::string field_text(Write write) {
    platform::json::Writer object;
    object.begin_object();
    if (auto s = write(object); !s) return "error: " + s.error().display();
    object.end_object();
    return object.text();
}

}  // namespace model::test
