// Laying out a 5000-word justified, hyphenated English text in a circular frame with two
// exclusions, in paragraphs of 100 words and as one paragraph, against shaping the same
// paragraphs alone (the part of the layout that the breaker, the slot search and line
// assembly come on top of).

#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "itemization.hpp"
#include "support/paired.hpp"
#include "text-engine/layout.hpp"

namespace {

// The input is built once, then run_paired gets two callables: one lays the paragraphs out in the
// frame, the other shapes the same paragraphs with the same font context. The benchmark argument
// only decides how one fixed word sequence is cut up, so the two registered cases, 100 and 5000,
// carry the same words. The layout callable leaves its line count in a local, which becomes a
// counter after the run.
constexpr std::size_t kWords = 5000;
constexpr std::size_t kWordsPerParagraph = 100;

const char* const kWordList[] = {
    "composition", "keyframe", "animation", "the",         "layer",     "interpolation",
    "of",          "timeline", "and",       "expression",  "effects",   "render",
    "typography",  "a",        "motion",    "hyphenation", "justified", "paragraph",
    "between",     "through",  "opacity",   "transform",   "with",      "characters",
};

// The division gives 50 paragraphs for 100 words and 1 for 5000. The argument must not be zero,
// and one that does not divide kWords loses the remainder.
std::vector<text_engine::TextParagraph> long_text(std::size_t words_per_paragraph) {
    std::vector<text_engine::TextParagraph> paragraphs(kWords / words_per_paragraph);
    // Counts on across paragraphs, so the words do not depend on where the paragraphs are cut.
    std::size_t word = 0;
    for (text_engine::TextParagraph& p : paragraphs) {
        text_engine::StyleSpan span;
        span.size = 11;
        span.language = "en";
        for (std::size_t i = 0; i < words_per_paragraph; ++i, ++word) {
            if (i > 0) p.text += ' ';
            // Walks the 24 words out of order: word 1 takes index 7, and word 4 takes (28 + 1) %
            // 24 = 5, "interpolation". The pattern repeats after 36 words.
            p.text += kWordList[(word * 7 + word / 3) % std::size(kWordList)];
        }
        p.text += '.';
        // Measured after the full stop is added, so that the span covers it too.
        span.end = p.text.size();
        p.spans.push_back(span);
        p.align = text_engine::ParagraphAlign::JustifyLeft;
    }
    return paragraphs;
}

// One cubic per quarter turn, with the control points 0.5523 r along the tangents, the usual close
// approximation of a circle.
text_engine::Path circle(double cx, double cy, double r) {
    const double k = 0.5522847498 * r;
    using text_engine::PathKind;
    using text_engine::Point;
    return {{PathKind::MoveTo, {Point{cx + r, cy}}},
            {PathKind::CubicTo, {Point{cx + r, cy + k}, Point{cx + k, cy + r}, Point{cx, cy + r}}},
            {PathKind::CubicTo, {Point{cx - k, cy + r}, Point{cx - r, cy + k}, Point{cx - r, cy}}},
            {PathKind::CubicTo, {Point{cx - r, cy - k}, Point{cx - k, cy - r}, Point{cx, cy - r}}},
            {PathKind::CubicTo, {Point{cx + k, cy - r}, Point{cx + r, cy - k}, Point{cx + r, cy}}},
            {PathKind::Close, {}}};
}

// state.range(0): words per paragraph.
void BM_LayOutShapedFrame(benchmark::State& state) {
    text_engine::FontContext fonts = text_engine::load_system_fonts();
    const std::vector<text_engine::TextParagraph> paragraphs = long_text(static_cast<std::size_t>(state.range(0)));
    text_engine::TextFrame frame;
    frame.shape = circle(1300, 1300, 1300);
    // Both holes lie wholly inside the frame: the second reaches about 640 + 240 = 880 from the
    // centre, against a radius of 1300.
    frame.exclusions = {circle(900, 900, 180), circle(1700, 1800, 240)};
    std::size_t lines = 0;
    bench::run_paired(
        state, "shaping_only",
        [&] {
            const text_engine::TextLayout layout =
                text_engine::layout_runs(paragraphs, frame, fonts, text_engine::shared_hyphenation_context());
            lines = layout.lines.size();
            // Text that did not fit would make the time and the line count describe a shorter job,
            // so the run is reported as an error.
            if (layout.overflow) state.SkipWithError("the text does not fit the frame");
        },
        [&] {
            for (const auto& p : paragraphs)
                benchmark::DoNotOptimize(text_engine::shape_paragraph(p, fonts).runs.data());
        });
    state.counters["layouts/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["lines"] = double(lines);
}

}  // namespace

// Paragraphs of 100 words, and the whole text as one paragraph.
BENCHMARK(BM_LayOutShapedFrame)
    ->Arg(kWordsPerParagraph)
    ->Arg(kWords)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
BENCHMARK_MAIN();
