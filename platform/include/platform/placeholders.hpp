#pragma once
// Filling "{name}" placeholders of a text after its lookup, so that a translation may put
// them anywhere in its sentence.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct Placeholder {
    std::string_view name;  // without braces
    std::string_view value;
};

// `text` with, pair by pair in the order given, every "{name}" replaced by the pair's value,
// left to right and without overlap. A value is not scanned again by its own pair, but a
// later pair replaces its placeholder in earlier values too. A placeholder that no pair
// names stays as written.
std::string fill_placeholders(std::string_view text, std::span<const Placeholder> pairs);

inline std::string fill_placeholders(std::string_view text, std::initializer_list<Placeholder> pairs) {
    return fill_placeholders(text, std::span(pairs.begin(), pairs.size()));
}

}  // namespace platform
