#pragma once
// The JSON Schema (draft 2020-12 form) of a tool's argument record, as listed to assistants:
// an object of "type" "object", "additionalProperties" false, "properties" (the fields in
// order; left out without fields) and "required" (left out without required fields), and
// nothing else at the root. Optional fields other than flags take null as well and default
// to it; an optional flag defaults to false. Each call builds a fresh document.

#include <span>

#include "ai/tool_args.hpp"
#include "platform/json.hpp"

namespace ai {

// The schema document of a record with these fields.
platform::json::Value schema_document(std::span<const ArgField> fields);

template <class Args>
platform::json::Value tool_input_schema() {
    static constexpr auto fields = arg_fields<Args>();
    return schema_document(fields);
}

}  // namespace ai
