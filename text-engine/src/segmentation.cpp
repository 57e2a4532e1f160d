/*
 * Splits UTF-8 text into user-visible characters, line break chances and words with ICU. The three
 * functions share one walk, which lends a cached iterator to the text, reports each segment and
 * then detaches the iterator again. All positions are byte offsets into the text that was passed
 * in.
 */
#include "segmentation.hpp"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <memory>

namespace text_engine {

namespace {

struct IteratorCloser {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};
using Iterator = std::unique_ptr<UBreakIterator, IteratorCloser>;

Iterator open_iterator(UBreakIteratorType type) {
    UErrorCode error = U_ZERO_ERROR;
    Iterator it(ubrk_open(type, "", nullptr, 0, &error));
    if (U_FAILURE(error)) return nullptr;
    return it;
}

// Iterators are kept per thread because they hold the position of a walk and are costly to open.
// The first call on a thread opens all three kinds; one that failed to open stays null, and its
// walks report nothing.
UBreakIterator* iterator(UBreakIteratorType type) {
    thread_local Iterator character = open_iterator(UBRK_CHARACTER);
    thread_local Iterator line = open_iterator(UBRK_LINE);
    thread_local Iterator word = open_iterator(UBRK_WORD);
    switch (type) {
        case UBRK_CHARACTER: return character.get();
        case UBRK_LINE: return line.get();
        default: return word.get();
    }
}

// Walks the boundaries of `text` with one kind of iterator; `visit(start, end, status)` is
// called for every segment.
template <class Visit>
void for_each_segment(UBreakIteratorType type, std::string_view text, Visit&& visit) {
    UBreakIterator* it = iterator(type);
    if (!it || text.empty()) return;
    UErrorCode error = U_ZERO_ERROR;
    UText utext = UTEXT_INITIALIZER;
    utext_openUTF8(&utext, text.data(), static_cast<int64_t>(text.size()), &error);
    ubrk_setUText(it, &utext, &error);
    if (U_SUCCESS(error)) {
        int32_t start = ubrk_first(it);
        for (int32_t end = ubrk_next(it); end != UBRK_DONE; start = end, end = ubrk_next(it)) {
            visit(static_cast<std::size_t>(start), static_cast<std::size_t>(end), ubrk_getRuleStatus(it));
        }
    }
    UErrorCode reset = U_ZERO_ERROR;
    // The iterator outlives this call but the text may not, so it is pointed away from the text
    // before the UText is closed.
    ubrk_setText(it, nullptr, 0, &reset);
    utext_close(&utext);
}

}  // namespace

// The result rises strictly from 0 to the text size: "abc" gives 0, 1, 2, 3 and empty text just 0.
// Without an iterator the whole text is one cluster.
std::vector<std::size_t> cluster_boundaries(std::string_view text) {
    std::vector<std::size_t> out{0};
    for_each_segment(UBRK_CHARACTER, text, [&](std::size_t, std::size_t end, int32_t) {
        if (end > out.back() && end <= text.size()) out.push_back(end);
    });
    if (out.back() != text.size()) out.push_back(text.size());
    return out;
}

// The end of the text is included as the last position and the start is not: "a b" gives 2 and 3.
std::vector<std::size_t> line_break_positions(std::string_view text) {
    std::vector<std::size_t> out;
    for_each_segment(UBRK_LINE, text, [&](std::size_t, std::size_t end, int32_t) {
        if (end > 0 && end <= text.size()) out.push_back(end);
    });
    return out;
}

std::vector<WordSegment> word_segments(std::string_view text) {
    std::vector<WordSegment> out;
    for_each_segment(UBRK_WORD, text, [&](std::size_t start, std::size_t end, int32_t status) {
        // Statuses below the limit mark spaces and punctuation, so in "Hi, you" only "Hi" and
        // "you" get true.
        out.push_back({start, end, status >= UBRK_WORD_NONE_LIMIT});
    });
    return out;
}

}  // namespace text_engine
