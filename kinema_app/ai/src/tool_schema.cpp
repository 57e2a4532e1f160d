/*
 * Describes a tool's arguments as a JSON schema, built from its list of `ArgField` entries.
 * `schema_document` makes the outer object and calls `property_schema` for each field, which adds
 * the type, limits, description and default that suit its kind.
 */
#include "ai/tool_schema.hpp"

#include <string_view>
#include <utility>

namespace ai {

namespace {

using platform::json::Value;

std::string_view type_name(ArgKind kind) {
    switch (kind) {
        case ArgKind::Id: return "integer";
        case ArgKind::Number: return "number";
        case ArgKind::Text: return "string";
        case ArgKind::Flag: return "boolean";
        case ArgKind::Pair: return "array";
        case ArgKind::Any: break;
    }
    // Empty for `Any`; `property_schema` leaves out "type" for that kind, so the empty name is not
    // written.
    return {};
}

// A flag is never null: absent, it is false.
bool takes_null(const ArgField& field) { return !field.required && field.kind != ArgKind::Flag; }

Value number_schema() {
    Value number = Value::object(2);
    number["type"] = "number";
    number["format"] = "double";
    return number;
}

Value property_schema(const ArgField& field) {
    Value property = Value::object(8);
    if (field.kind != ArgKind::Any) {
        const std::string_view type = type_name(field.kind);
        // An optional id gets `["integer", "null"]`, a required one plain "integer".
        property["type"] = takes_null(field) ? Value::array({type, "null"}) : Value(type);
    }
    switch (field.kind) {
        case ArgKind::Id:
            property["format"] = "uint64";
            property["minimum"] = 0u;
            break;
        case ArgKind::Number: property["format"] = "double"; break;
        case ArgKind::Pair:
            property["items"] = number_schema();
            // Equal bounds fix the length at two, matching the pair that `read_arg` accepts.
            property["minItems"] = 2u;
            property["maxItems"] = 2u;
            break;
        case ArgKind::Text:
        case ArgKind::Flag:
        case ArgKind::Any: break;
    }
    property["description"] = field.description;
    // An optional flag defaults to false and the other optional kinds to null. This has to agree
    // with the type above, which admits null for the same fields.
    if (!field.required) property["default"] = takes_null(field) ? Value() : Value(false);
    return property;
}

}  // namespace

Value schema_document(std::span<const ArgField> fields) {
    Value document = Value::object(4);
    document["type"] = "object";
    document["additionalProperties"] = false;
    // A tool without arguments gets neither "properties" nor "required", but still forbids
    // additional ones.
    if (fields.empty()) return document;
    Value properties = Value::object(fields.size());
    Value required = Value::array();
    for (const ArgField& field : fields) {
        properties[field.key] = property_schema(field);
        if (field.required) (void)required.push_back(field.key);  // an array takes any value
    }
    document["properties"] = std::move(properties);
    // Left out when all fields are optional, so an empty array is never written.
    if (!required.empty()) document["required"] = std::move(required);
    return document;
}

}  // namespace ai
