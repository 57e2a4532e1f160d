/*
 * Finds character, grapheme and line boundaries in UTF-8 text as byte offsets. The functions floor
 * the given offset to a character start first, so an offset inside a character is accepted, and
 * they stop at the ends of the text.
 */
#include "editor/commands/text_offsets.hpp"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include "platform/utf8.hpp"

namespace editor::commands {

using platform::utf8_char_floor;

std::size_t prev_char_boundary(std::string_view text, std::size_t at) {
    at = utf8_char_floor(text, at);
    return at == 0 ? 0 : utf8_char_floor(text, at - 1);
}

std::size_t next_char_boundary(std::string_view text, std::size_t at) {
    at = utf8_char_floor(text, at);
    return at == text.size() ? at : platform::utf8_char_ceil(text, at + 1);
}

// For an "e" followed by a combining accent of two bytes, offset 3 goes back to 0, where
// prev_char_boundary would stop at 1.
std::size_t prev_grapheme_boundary(std::string_view text, std::size_t at) {
    at = utf8_char_floor(text, at);
    if (at == 0) return 0;
    UErrorCode status = U_ZERO_ERROR;
    // Over UTF-8 text ICU's positions are byte offsets.
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status);
    const std::unique_ptr<UText, decltype(&utext_close)> owned(utext, &utext_close);
    const std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // ICU calls do nothing once the status holds an error, so one test covers opening the text and
    // creating the iterator.
    if (U_FAILURE(status) || !clusters) return prev_char_boundary(text, at);
    clusters->setText(utext, status);
    const std::int32_t before = U_SUCCESS(status) ? clusters->preceding(static_cast<std::int32_t>(at)) : -1;
    // Never less than one character, even where ICU cannot segment the text.
    if (before < 0) return prev_char_boundary(text, at);
    return utf8_char_floor(text, static_cast<std::size_t>(before));
}

std::size_t line_start(std::string_view text, std::size_t at) {
    at = utf8_char_floor(text, at);
    // The search starts before the caret, so a newline right at it does not count: in "ab\ncd"
    // offset 2 gives 0 and offset 3 gives 3. At 0 the subtraction would wrap round and search the
    // whole text.
    const std::size_t lf = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
    return lf == std::string_view::npos ? 0 : lf + 1;
}

std::size_t line_end(std::string_view text, std::size_t at) {
    at = utf8_char_floor(text, at);
    return std::min(text.find('\n', at), text.size());
}

}  // namespace editor::commands
