#pragma once
// Reducing a locale tag to its language.

#include <string>
#include <string_view>

namespace text_engine {

// Everything before the first "-" or "_" (the whole tag without either), with the ASCII
// letters A to Z lower-cased and every other byte kept.
std::string primary_language_subtag(std::string_view tag);

}  // namespace text_engine
