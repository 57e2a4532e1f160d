// Itemizing and shaping 10000 paragraphs that mix Latin, Arabic, Hebrew, Devanagari and CJK
// text, against plain HarfBuzz shaping of the same runs with the same fonts.

#include <hb.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "face_handle.hpp"
#include "itemization.hpp"
#include "support/paired.hpp"
#include "text-engine/font_context.hpp"

namespace {

constexpr std::size_t kParagraphs = 10000;

const char* const kPieces[] = {
    "The quick brown fox jumps over the lazy dog. ",
    "\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 ",
    "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD ",
    "\u0928\u092E\u0938\u094D\u0924\u0947 \u0926\u0941\u0928\u093F\u092F\u093E ",
    "\u4F60\u597D\uFF0C\u4E16\u754C\u3002",
    "\u3053\u3093\u306B\u3061\u306F\u4E16\u754C\u3002",
};

std::vector<text_engine::TextParagraph> mixed_paragraphs() {
    std::vector<text_engine::TextParagraph> out(kParagraphs);
    for (std::size_t i = 0; i < kParagraphs; ++i) {
        text_engine::StyleSpan span;
        span.size = 14;
        // Stepping by 5 among 6 pieces walks backwards, so a paragraph never repeats a piece:
        // paragraph 0 takes pieces 0, 5, 4, 3 and paragraph 1 takes 1, 0, 5, 4. The mix recurs
        // every six paragraphs.
        for (std::size_t k = 0; k < 4; ++k) out[i].text += kPieces[(i + k * 5) % std::size(kPieces)];
        // Set only once the text is complete, since the end is a byte offset into it.
        span.end = out[i].text.size();
        out[i].spans.push_back(span);
    }
    return out;
}

// One shaped run as plain HarfBuzz sees it.
struct PlainRun {
    // Points at the whole paragraph's text, owned by the shaped paragraph; start and length are
    // bytes within it.
    const std::string* text;
    unsigned start, length;
    hb_font_t* font;
    hb_direction_t direction;
    hb_script_t script;
};

void BM_ShapeMixedParagraphs(benchmark::State& state) {
    text_engine::FontContext fonts = text_engine::load_system_fonts();
    const std::vector<text_engine::TextParagraph> paragraphs = mixed_paragraphs();
    // A first pass fills the font caches, as a renderer's would be after its first frame.
    std::vector<text_engine::ShapedParagraph> shaped;
    for (const auto& p : paragraphs) shaped.push_back(text_engine::shape_paragraph(p, fonts));
    std::vector<PlainRun> runs;
    // Runs keep addresses into the shaped paragraphs, so this starts only after the vector has
    // stopped growing, and the vector must stay untouched until the timing ends.
    for (const auto& s : shaped) {
        for (const text_engine::ShapedRun& r : s.runs) {
            const auto& tag = r.settings.script;
            // An odd embedding level reads right to left, so level 1 gives RTL while levels 0 and
            // 2 give LTR.
            runs.push_back({&s.text, static_cast<unsigned>(r.start), static_cast<unsigned>(r.end - r.start),
                            r.instance->face->hb(), r.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR,
                            hb_script_from_iso15924_tag(HB_TAG(tag[0], tag[1], tag[2], tag[3]))});
        }
    }
    // One buffer serves every run, so the peer's time holds no buffer creation per run.
    hb_buffer_t* buffer = hb_buffer_create();
    // The peer receives runs already split, with font, direction and script chosen, so the ratio
    // charges itemization to our side alone.
    bench::run_paired(
        state, "harfbuzz",
        [&] {
            for (const auto& p : paragraphs)
                benchmark::DoNotOptimize(text_engine::shape_paragraph(p, fonts).runs.data());
        },
        [&] {
            for (const PlainRun& r : runs) {
                // Clearing also resets direction and script, which is why both are set again for
                // each run, but it keeps the buffer's memory.
                hb_buffer_clear_contents(buffer);
                // The full paragraph is passed with the run's offset and length: only the run
                // becomes glyphs, while the text around it serves as context, which joining
                // scripts such as Arabic need at run edges.
                hb_buffer_add_utf8(buffer, r.text->data(), static_cast<int>(r.text->size()), r.start,
                                   static_cast<int>(r.length));
                hb_buffer_set_direction(buffer, r.direction);
                hb_buffer_set_script(buffer, r.script);
                hb_shape(r.font, buffer, nullptr, 0);
                benchmark::DoNotOptimize(hb_buffer_get_length(buffer));
            }
        });
    hb_buffer_destroy(buffer);
    // The rate divides by the manual time, so HarfBuzz's share of each iteration does not lower
    // it.
    state.counters["paragraphs/s"] =
        benchmark::Counter(double(kParagraphs) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["runs"] = double(runs.size());
}

}  // namespace

BENCHMARK(BM_ShapeMixedParagraphs)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
