#pragma once
// One object of the document built field by field through the field writers. After the
// first refusal every further call does nothing, and `finish` gives the refusal.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "write/encode.hpp"
#include "model/write/fields.hpp"
#include "write/words.hpp"

namespace model::write {

using Written = tl::expected<Value, DocumentError>;

// The array of a list's elements, each written by `write`, or the first refusal.
template <class T, class Write>
Written list_to_value(const std::vector<T>& list, Write write) {
    Value out = Value::array(list.size());
    for (const auto& element : list) {
        Written v = write(element);
        if (!v) return v;
        out.push_back(std::move(*v));
    }
    return out;
}

class ObjectBuilder {
public:
    explicit ObjectBuilder(std::size_t entries) : object_(Value::object(entries)) {}

    bool failed() const { return error_.has_value(); }

    // true, only when set.
    void flag(std::string key, bool set) {
        if (set && !failed()) put_true_field(object_, std::move(key));
    }
    void boolean(std::string key, bool value) {
        if (!failed()) put_bool_field(object_, std::move(key), value);
    }
    void uint(std::string key, std::uint64_t value) {
        if (!failed()) put_uint_field(object_, std::move(key), value);
    }
    void string(std::string key, std::string value) {
        if (!failed()) put_string_field(object_, std::move(key), std::move(value));
    }
    // The enumeration value's word; a code without a word is refused.
    template <std::size_t N, class E>
    void word(std::string key, const std::string_view (&words)[N], E value) {
        check([&] { return put_word_field(object_, std::move(key), words, value); });
    }
    void number(std::string key, double value) { check([&] { return put_number_field(object_, std::move(key), value); }); }
    template <class T>
    void param(std::string key, const animation::Animated<T>& value) {
        check([&] { return put_param_field(object_, std::move(key), value); });
    }
    // Nothing for an absent value.
    template <class T>
    void param(std::string key, const std::optional<animation::Animated<T>>& value) {
        if (value) param(std::move(key), *value);
    }
    template <class T>
    void prop(std::string key, const animation::Prop<T>& value) {
        check([&] { return put_prop_field(object_, std::move(key), value); });
    }
    // A value built elsewhere, or the refusal that came instead.
    void value(std::string key, Written value) {
        if (failed()) return;
        if (!value) {
            error_ = std::move(value.error());
            return;
        }
        platform::json::push_member(object_, std::move(key), std::move(*value));
    }
    // A field writer that appends to the object itself.
    template <class Write>
    void check(Write&& write) {
        if (failed()) return;
        if (Status s = write(); !s) error_ = std::move(s.error());
    }
    Value& object() { return object_; }

    Written finish() && {
        if (error_) return tl::unexpected(std::move(*error_));
        return std::move(object_);
    }

private:
    Value object_;
    std::optional<DocumentError> error_;
};

}  // namespace model::write
