// What the start screen and the learn panel do on every frame while a query is typed:
// every task, size and template, and every guide with its article, folded and scored
// afresh, in English and in Hungarian (whose accents fold through the letter table);
// and one preview decoded and shrunk for a card, from a 1920 × 1080 PNG and a 6000 × 4000
// JPEG (against the bare load of the PNG, which leaves the shrink and the BGRA bytes).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/controller/editor_content.hpp"
#include "picture_files.hpp"
#include "pictures/load_picture.hpp"
#include "platform/ui_language.hpp"
#include "shell/app_info.hpp"
#include "shell/home/search_hits.hpp"
#include "shell/home/thumbnail.hpp"
#include "shell/learn/search_guides.hpp"

namespace {

const shell::AppInfo kApp{.short_name = "kinema", .display_name = "Kinema Works", .identifier = "works.kinema.bench"};

void search_all(benchmark::State& state, std::uint8_t language, const char* query) {
    shell::set_app(kApp);
    platform::set_current_ui_language(language);
    const editor::controller::EditorContent content;
    for (auto _ : state) {
        std::vector<shell::StartItem> templates = content.new_sizes();
        for (shell::StartItem& item : content.templates()) templates.push_back(std::move(item));
        std::vector<shell::home::SearchHit> tasks = shell::home::task_hits(query, content.tasks());
        std::vector<shell::home::SearchHit> others = shell::home::template_hits(query, templates);
        const std::vector<shell::learn::Guide> guides = content.guides();
        std::vector<shell::learn::GuideHit> found = shell::learn::search_guides(query, guides);
        shell::home::order_hits(tasks);
        shell::home::order_hits(others);
        shell::learn::order_hits(found);
        benchmark::DoNotOptimize(tasks.size() + others.size() + found.size());
    }
    platform::set_current_ui_language(0);
}

void BM_SearchEnglish(benchmark::State& state) { search_all(state, 0, "animate text"); }
BENCHMARK(BM_SearchEnglish)->Unit(benchmark::kMicrosecond);

void BM_SearchHungarian(benchmark::State& state) { search_all(state, 4, "szöveg"); }
BENCHMARK(BM_SearchHungarian)->Unit(benchmark::kMicrosecond);

std::vector<std::uint8_t> gradient(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> px(std::size_t{w} * h * 3);
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<std::uint8_t>((i / 3 % w + i / 3 / w + i % 3 * 40) % 256);
    return px;
}

void decode(benchmark::State& state, const std::vector<std::uint8_t>& file) {
    for (auto _ : state) benchmark::DoNotOptimize(shell::home::decode_thumbnail(file));
}

std::vector<std::uint8_t> hd_png() {
    const std::vector<std::uint8_t> px = gradient(1920, 1080);
    return pictures::testing::png(1920, 1080, 3, false, std::vector<std::uint16_t>(px.begin(), px.end()));
}

void BM_ThumbnailPng(benchmark::State& state) { decode(state, hd_png()); }
BENCHMARK(BM_ThumbnailPng)->Unit(benchmark::kMillisecond);

// The picture loader alone on the same file: what the thumbnail adds is the difference.
void BM_ThumbnailPngLoadOnly(benchmark::State& state) {
    const std::vector<std::uint8_t> file = hd_png();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            pictures::load_picture(file, pictures::PictureFormat::Png, pictures::default_picture_limits));
    }
}
BENCHMARK(BM_ThumbnailPngLoadOnly)->Unit(benchmark::kMillisecond);

void BM_ThumbnailJpeg(benchmark::State& state) {
    decode(state, pictures::testing::jpeg(6000, 4000, 3, gradient(6000, 4000)));
}
BENCHMARK(BM_ThumbnailJpeg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
