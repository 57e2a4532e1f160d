#include "write/encode.hpp"

#include <fmt/format.h>

namespace model::write {

namespace {

tl::unexpected<DocumentError> refusal(std::string_view key, std::string_view what) {
    return tl::unexpected(DocumentError{DocumentError::Invalid{fmt::format("the value of `{}` {}", key, what)}});
}

}  // namespace

tl::unexpected<DocumentError> not_finite(std::string_view key) { return refusal(key, "is not a finite number"); }

tl::unexpected<DocumentError> not_a_word(std::string_view key) { return refusal(key, "is not one of its words"); }

tl::unexpected<DocumentError> no_text(std::string_view key) { return refusal(key, "has no text"); }

bool holds_null(const Value& value) {
    if (value.is_null()) return true;
    if (value.is_array()) {
        for (const auto& element : value.get_ref<const Value::array_t&>()) {
            if (holds_null(element)) return true;
        }
    } else if (value.is_object()) {
        for (const auto& member : platform::json::members(value)) {
            if (holds_null(member.second)) return true;
        }
    }
    return false;
}

Value object_for(std::size_t count) {
    Value o = Value::object();
    o.get_ref<Value::object_t&>().reserve(count);
    return o;
}

Value array_for(std::size_t count) {
    Value a = Value::array();
    a.get_ref<Value::array_t&>().reserve(count);
    return a;
}

}  // namespace model::write
