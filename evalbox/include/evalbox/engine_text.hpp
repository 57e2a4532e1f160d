#pragma once
// Texts coming out of the JavaScript engine as valid UTF-8.

#include <string>
#include <string_view>

namespace evalbox {

// The engine keeps UTF-16 surrogates as three-byte sequences of their own: a high and a
// low surrogate in a row become the one character they stand for, and a lone surrogate
// or any byte that is not part of valid UTF-8 becomes U+FFFD.
std::string utf8_from_engine(std::string_view bytes);

}  // namespace evalbox
