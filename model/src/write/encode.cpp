/*
 * Builds the refusals for values that cannot be written, each an Invalid error naming the key,
 * ready to be returned as a Status or any expected with that error type.
 */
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

}  // namespace model::write
