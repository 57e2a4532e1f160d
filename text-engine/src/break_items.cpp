/*
 * Cuts the text from byte p on into items, one segment per break opportunity. Within a segment,
 * build_break_items separates the text [q0, sp) from its trailing spaces [sp, e), cuts the text at
 * tabs and hyphenation points, and closes with glue, a penalty or a forced break. Widths are
 * differences between entries of the paragraph's advances, which are indexed by byte. Positions
 * are byte offsets into the whole text; the candidates inside hyphenation_points are the
 * exception, counting characters until char_offsets turns them back into bytes.
 */
#include "break_items.hpp"

#include <algorithm>

#include "glyph_slices.hpp"
#include "hyphenation_rules.hpp"
#include "language_tag.hpp"
#include "platform/utf8.hpp"
#include "platform/white_space.hpp"
#include "segmentation.hpp"
#include "unicode_text.hpp"

namespace text_engine {

namespace {

constexpr char32_t kSoftHyphen = 0xAD;
constexpr std::size_t kLongestHyphenatedWord = 64;
constexpr std::size_t kInsertionSortPoints = 20;

bool is_break_char(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

// Tab is excluded because it becomes an item of its own, and the no-break spaces U+00A0 and U+202F
// because they stay part of the text and keep their fixed width.
bool is_trimmable_space(char32_t c) {
    if (c == 0x09 || c == 0xA0 || c == 0x202F) return false;
    return c == 0x20 || (c >= 0x0A && c <= 0x0D) || platform::is_white_space(c);
}

bool is_hyphen_char(char32_t c) { return c == 0x2D || c == 0x2010 || c == 0x2013; }

bool is_letter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xAA && is_alphabetic(c));
}

// Characters in the shortest word that is hyphenated automatically.
std::size_t shortest_hyphenated_word(const TextParagraph& style) {
    // The floor of 2 leaves at least one character on each side of a break.
    return std::max<std::size_t>(style.hyphenate_min_word, 2);
}

struct Opportunity {
    std::uint64_t position = 0;
    bool mandatory = false;
};

// Positions are relative to the whole text although only the part from p is segmented. p may equal
// the text's size but not exceed it, or substr throws.
std::vector<Opportunity> opportunities(const ShapedParagraph& s, std::uint64_t p) {
    const std::string_view text = s.text;
    std::vector<Opportunity> out;
    for (std::size_t b : line_break_positions(text.substr(p))) {
        const std::uint64_t q = p + b;
        out.push_back({q, is_break_char(platform::decode_utf8_before(text, q).value)});
    }
    // Closes the last segment, also for an empty remainder. The false flag does no harm:
    // build_break_items ends the paragraph at text.size() whatever the flag says.
    if (out.empty() || out.back().position != text.size()) out.push_back({text.size(), false});
    // Inside a no-break span only forced breaks remain.
    std::uint64_t span_start = 0;
    for (const StyleSpan& span : s.spans) {
        if (span.no_break) {
            // The comparisons are strict, so breaks on the span's own borders survive. With a span
            // over bytes 4 to 10, an optional break at 7 goes while those at 4 and 10 stay.
            std::erase_if(out, [&](const Opportunity& o) {
                return !o.mandatory && o.position > 0 && o.position < text.size() && span_start < o.position &&
                       o.position < span.end;
            });
        }
        span_start = span.end;
    }
    return out;
}

struct SplitPoint {
    std::uint64_t position = 0;
    bool is_hyphen = false;
};

void sort_points(std::vector<SplitPoint>& points) {
    const auto before = [](const SplitPoint& a, const SplitPoint& b) {
        // At equal positions the plain split sorts before the hyphen, which decides what the
        // removal of duplicates below keeps.
        return a.position < b.position || (a.position == b.position && !a.is_hyphen && b.is_hyphen);
    };
    if (points.size() <= kInsertionSortPoints) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            for (std::size_t j = i; j > 0 && before(points[j], points[j - 1]); --j) std::swap(points[j], points[j - 1]);
        }
    } else {
        std::stable_sort(points.begin(), points.end(), before);
    }
    // std::unique keeps the first of equal positions, so a tab border wins over a hyphenation
    // point: {5, hyphen} and {5, plain} leave {5, plain}, and no hyphen penalty is made there.
    points.erase(std::unique(points.begin(), points.end(),
                             [](const SplitPoint& a, const SplitPoint& b) { return a.position == b.position; }),
                 points.end());
}

// Spans are taken as contiguous and ordered by end; a position past the last one falls back to the
// first span, so the paragraph needs at least one. The result refers into s or hyphenation and
// must not outlive them.
const std::string& span_language(const ShapedParagraph& s, std::uint64_t at, const HyphenationContext& hyphenation) {
    std::size_t span = 0;
    while (span < s.spans.size() && s.spans[span].end <= at) ++span;
    if (span == s.spans.size()) span = 0;
    const auto& language = s.spans[span].language;
    return language ? *language : hyphenation.default_language;
}

std::vector<std::uint64_t> segment_hyphenation_points(const ShapedParagraph& s, const TextParagraph& style,
                                                      std::uint64_t q0, std::uint64_t end,
                                                      const HyphenationContext& hyphenation) {
    std::vector<std::uint64_t> points;
    const std::string_view text = s.text;
    const std::string_view segment = text.substr(q0, end - q0);
    if (segment.find("\u00AD") == std::string_view::npos) {
        // Without a soft hyphen only automatic hyphenation gives points, and only to words of
        // at least the shortest length, which need at least as many bytes.
        if (!style.hyphenate || segment.size() < shortest_hyphenated_word(style)) return points;
    }
    // Word bounds are relative to the segment, hence the added q0. The language at a word's first
    // byte governs the whole word, even when a span changes inside it.
    for (const WordSegment& word : word_segments(segment)) {
        if (!word.word_like || word.end <= word.start) continue;
        const std::uint64_t w0 = q0 + word.start;
        for (std::uint64_t h :
             hyphenation_points(text, w0, q0 + word.end, span_language(s, w0, hyphenation), style, hyphenation)) {
            points.push_back(h);
        }
    }
    return points;
}

// Reads advances[b] with b up to the text's size, so advances needs one entry more than the text
// has bytes. A tab is recognised only when it stands alone in the piece, which the splits on both
// sides of each tab ensure.
BreakItem piece(const ShapedParagraph& s, std::uint64_t a, std::uint64_t b) {
    const bool tab = b == a + 1 && s.text[a] == '\t';
    return {a, b, s.advances[b] - s.advances[a], tab ? ItemKind::Tab : ItemKind::Box};
}

// Zero width with infinite stretch: adjustment_ratio answers 0 for a short line holding this much
// stretch, so its spaces keep their natural width.
BreakItem finishing_glue(std::uint64_t at) { return {at, at, 0, ItemKind::Glue, false, 0, kInfiniteStretch, 0}; }
BreakItem forced_break(std::uint64_t at) { return {at, at, 0, ItemKind::Penalty, false, kForcedBreak}; }

}  // namespace

std::vector<std::uint64_t> hyphenation_points(std::string_view text, std::uint64_t w0, std::uint64_t w1,
                                              const std::string& language, const TextParagraph& style,
                                              const HyphenationContext& hyphenation) {
    std::vector<std::uint64_t> points;
    const std::string_view word = text.substr(w0, w1 - w0);
    // Soft hyphens overrule everything below: the hyphenate setting, the length limits and the
    // dictionaries are not consulted. The break falls after the soft hyphen, and one at the word's
    // end gives no point. With w0 = 10 and two ASCII letters before the two-byte soft hyphen, the
    // point is 14.
    if (word.find("\u00AD") != std::string_view::npos) {
        for (std::size_t at = 0; at < word.size();) {
            const platform::Utf8Char d = platform::decode_utf8(word, at);
            at += d.length;
            if (d.value == kSoftHyphen && at < word.size()) points.push_back(w0 + at);
        }
        return points;
    }
    // A cheap test before decoding: a word never has more characters than bytes, so too few bytes
    // means too few characters.
    if (!style.hyphenate || word.size() < shortest_hyphenated_word(style)) return points;

    std::vector<std::uint64_t> char_offsets;  // byte offset of every character
    std::u32string chars;
    for (std::size_t at = 0; at < word.size();) {
        const platform::Utf8Char d = platform::decode_utf8(word, at);
        char_offsets.push_back(w0 + at);
        chars.push_back(d.value);
        at += d.length;
    }
    const std::size_t n = chars.size();
    const std::size_t min_word = shortest_hyphenated_word(style);
    const std::size_t min_before = std::max<std::size_t>(style.hyphenate_min_before, 1);
    const std::size_t min_after = std::max<std::size_t>(style.hyphenate_min_after, 1);
    if (n < min_word || n > kLongestHyphenatedWord) return points;
    // One digit or other sign disqualifies the whole word; apostrophes are let through, but the
    // final filter allows no break beside them.
    if (!std::all_of(chars.begin(), chars.end(), [](char32_t c) { return is_letter(c) || c == 0x27 || c == 0x2019; })) {
        return points;
    }
    const char32_t first = chars.front();
    if (!style.hyphenate_capitalized && ((first >= U'A' && first <= U'Z') || (first >= 0xC0 && is_uppercase(first)))) {
        return points;
    }
    // Without a lowercase letter the word is all capitals and stays whole, even when capitalized
    // words may be hyphenated.
    if (!std::any_of(chars.begin(), chars.end(),
                     [](char32_t c) { return (c >= U'a' && c <= U'z') || is_lowercase(c); })) {
        return points;
    }
    std::u32string lower = chars;
    for (char32_t& c : lower) {
        // The mapping is one character to one, so an index into lower also fits chars and
        // char_offsets. U+00C0 to U+00DE lie 32 below their lowercase forms, except U+00D7, the
        // multiplication sign.
        c = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 32 : simple_lowercase(c);
    }
    std::string lower_text;
    for (char32_t c : lower) append_utf8(lower_text, c);
    const std::string subtag = primary_language_subtag(language);

    std::vector<std::size_t> candidates;
    // An exception entry replaces the rules and the dictionary altogether; one with an empty list
    // therefore keeps its word unbroken.
    if (const auto found = hyphenation.hyphen_exceptions.find({subtag, lower_text});
        found != hyphenation.hyphen_exceptions.end()) {
        candidates.assign(found->second.begin(), found->second.end());
    } else if (subtag == "ro") {
        candidates = romanian_hyphen_points(lower);
    } else if (const auto dictionary = hyphenation_language(subtag)) {
        const std::vector<std::size_t> syllables = dictionary_syllables(*dictionary, lower);
        std::size_t count = 0;
        // Turns syllable lengths into running sums and leaves out the last, which would be the
        // word's end: lengths 2, 3, 2 give the candidates 2 and 5.
        for (std::size_t i = 0; i + 1 < syllables.size(); ++i) candidates.push_back(count += syllables[i]);
    }
    for (std::size_t k : candidates) {
        // k + min_after <= n, written so that no index can wrap around.
        if (k >= min_before && min_after <= n && k <= n - min_after && is_letter(chars[k - 1]) && is_letter(chars[k])) {
            points.push_back(char_offsets[k]);
        }
    }
    return points;
}

namespace {

// The run whose style the hyphen of a line broken at byte h takes: the run holding h, else
// the last one; nothing without runs.
const ShapedRun* hyphen_run(const ShapedParagraph& s, std::uint64_t h) {
    if (s.runs.empty()) return nullptr;
    const auto run =
        std::find_if(s.runs.begin(), s.runs.end(), [&](const ShapedRun& r) { return r.start <= h && h < r.end; });
    return run != s.runs.end() ? &*run : &s.runs.back();
}

float run_hyphen_width(const ShapedRun& run) {
    float width = 0;
    for (const ShapedGlyph& g : hyphen_glyphs(run)) width += g.advance;
    return width;
}

// Hyphen widths by run: a run's hyphen is the same at every point, so it is shaped once.
class HyphenWidths {
public:
    // Keeps a reference to s, which must outlive this object with its runs unchanged, since a
    // run's address gives its slot in widths_.
    explicit HyphenWidths(const ShapedParagraph& s) : s_(s), widths_(s.runs.size()) {}
    float at(std::uint64_t h) {
        const ShapedRun* run = hyphen_run(s_, h);
        if (!run) return 0;
        std::optional<float>& width = widths_[static_cast<std::size_t>(run - s_.runs.data())];
        // The optional tells a width not yet measured from a measured width of 0.
        if (!width) width = run_hyphen_width(*run);
        return *width;
    }

private:
    const ShapedParagraph& s_;
    std::vector<std::optional<float>> widths_;
};

}  // namespace

float hyphen_width(const ShapedParagraph& s, std::uint64_t h) {
    const ShapedRun* run = hyphen_run(s, h);
    return run ? run_hyphen_width(*run) : 0;
}

std::vector<BreakItem> build_break_items(const ShapedParagraph& s, const TextParagraph& style, std::uint64_t p,
                                         const HyphenationContext& hyphenation) {
    const std::string_view text = s.text;
    // The floor keeps the two divisions below finite when the desired spacing is 0.
    const float d = std::max(style.word_spacing_desired, 0.01f);
    // Stretch and shrink are fractions of the desired width. With desired 1.25, max 1.5 and min 1,
    // both are 0.2: a space of advance 4 becomes glue 5 wide that can grow by 1 to 6, or shrink by
    // 1 to 4.
    const float ks = std::max(style.word_spacing_max / d - 1.0f, 0.0f);
    const float kh = std::max(1.0f - style.word_spacing_min / d, 0.0f);
    std::vector<BreakItem> items;
    HyphenWidths hyphen_widths(s);
    std::uint64_t q0 = p;
    for (const Opportunity& o : opportunities(s, p)) {
        const std::uint64_t q = o.position;
        // Skips a position that would give an empty segment, such as the text's end when p is
        // already there.
        if (q <= q0) continue;
        // Leaves the forced break character out of the items. Of a CR LF pair this removes the LF;
        // the CR is then trimmed as a space by the loop below.
        const std::uint64_t e = o.mandatory ? q - platform::decode_utf8_before(text, q).length : q;
        std::uint64_t sp = e;
        while (sp > q0) {
            const platform::Utf8Char c = platform::decode_utf8_before(text, sp);
            if (!is_trimmable_space(c.value)) break;
            sp -= c.length;
        }
        std::vector<SplitPoint> points;
        // Scanning bytes is enough, as the tab's byte value cannot occur inside a longer UTF-8
        // sequence. The two points isolate the tab as its own piece.
        for (std::uint64_t t = q0; t < sp; ++t) {
            if (text[t] == '\t') {
                points.push_back({t, false});
                points.push_back({t + 1, false});
            }
        }
        for (std::uint64_t h : segment_hyphenation_points(s, style, q0, sp, hyphenation)) points.push_back({h, true});
        sort_points(points);
        std::uint64_t a = q0;
        for (const SplitPoint& point : points) {
            // A point at the segment's start, or where the last piece ended, would make an empty
            // piece.
            if (point.position <= a) continue;
            items.push_back(piece(s, a, point.position));
            a = point.position;
            // The penalty is empty in the text but carries the hyphen's width, to be counted when
            // a line ends there. At sp itself none is added, because the segment's own glue,
            // penalty or forced break follows.
            if (point.is_hyphen && point.position < sp) {
                items.push_back({a, a, hyphen_widths.at(a), ItemKind::Penalty, true, style.hyphen_penalty});
            }
        }
        if (a < sp) items.push_back(piece(s, a, sp));
        const bool ends_here = o.mandatory || q == text.size();
        if (sp < e) {
            const float w = (s.advances[e] - s.advances[sp]) * d;
            items.push_back({sp, e, w, ItemKind::Glue, false, 0, w * ks, w * kh});
        } else if (!ends_here) {
            // A break after a written hyphen costs as much as a hyphenation and is flagged like
            // one. Its width stays 0, so build_line_ranges does not report the line as hyphenated.
            const bool flagged = sp > 0 && is_hyphen_char(platform::decode_utf8_before(text, sp).value);
            items.push_back({sp, sp, 0, ItemKind::Penalty, flagged, flagged ? style.hyphen_penalty : 0.0f});
        }
        if (ends_here) {
            // JustifyAll drops the finishing glue at the text's end so that the last line is
            // stretched too; lines ended by a forced break earlier in the text still get it.
            if (!(style.align == ParagraphAlign::JustifyAll && q == text.size())) items.push_back(finishing_glue(q));
            items.push_back(forced_break(q));
        }
        q0 = q;
    }
    // Reached when no text follows p. The pair still yields one empty line, whatever the
    // alignment.
    if (items.empty()) {
        items.push_back(finishing_glue(p));
        items.push_back(forced_break(p));
    }
    return items;
}

}  // namespace text_engine
