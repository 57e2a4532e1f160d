#pragma once
// What a layout call hands through to automatic hyphenation.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace text_engine {

struct HyphenationContext {
    // (primary language subtag, lower-case word) -> character indices where it may break.
    std::map<std::pair<std::string, std::string>, std::vector<std::uint64_t>> hyphen_exceptions;
    std::string default_language = "en";  // for spans without a language
};

// The process-wide context every caller uses: no exceptions, default language "en".
// Made once on first use and only read afterwards, from any thread.
const HyphenationContext& shared_hyphenation_context();

}  // namespace text_engine
