#pragma once
// Finding where an array or object ends without parsing it: by its brackets and strings
// alone, so that a parser can pass over a part of a document and parse it later.

#include <cstddef>
#include <string_view>

namespace platform::json {

// The position just past the bracket that closes the array or object opening at `begin`,
// or the end of `text` when none does. Only quotes, backslashes within strings and
// brackets outside them count: a text that would not parse gives some position, which
// is the true end when the text does parse.
std::size_t end_of_nested(std::string_view text, std::size_t begin);

}  // namespace platform::json
