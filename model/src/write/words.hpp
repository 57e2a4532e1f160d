#pragma once
// Enumeration values written as their stored words.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/enum_names.hpp"
#include "model/write/fields.hpp"
#include "write/encode.hpp"

namespace model::write {

// Writes the word of an enumeration value (its code is the index); a code without a
// word is refused.
template <std::size_t N, class E>
Status put_word_field(Out& object, std::string_view key, const std::string_view (&words)[N], E value) {
    const auto code = static_cast<std::size_t>(value);
    if (code >= N) return not_a_word(key);
    put_string_field(object, key, words[code]);
    return {};
}

}  // namespace model::write
