/*
 * Cuts a tag at its first separator and folds ASCII capitals by adding 32: "PT-BR" gives "pt".
 */
#include "language_tag.hpp"

namespace text_engine {

std::string primary_language_subtag(std::string_view tag) {
    const std::size_t cut = tag.find_first_of("-_");
    std::string out(tag.substr(0, cut));
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

}  // namespace text_engine
