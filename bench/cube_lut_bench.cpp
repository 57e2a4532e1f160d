// Reading cube colour tables: a common 33-point cube and the largest one (129 points,
// about 2.1 million rows, 55 MB of text). Besides parsing, every read hashes the text and
// keeps one copy of it. Applying a 33-point cube to every pixel of a UHD float picture on
// all cores, against a bare loop on all cores that reads and writes the same samples (the
// memory traffic any per-pixel step needs), and on one core; with the table checked once,
// and checked for every pixel.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "color-core/apply_lut.hpp"
#include "color-core/cube_reader.hpp"
#include "platform/parallel_rows.hpp"
#include "support/cores.hpp"

namespace {

std::string cube_text(int size) {
    std::string text = "TITLE \"bench\"\nLUT_3D_SIZE " + std::to_string(size) + "\n";
    const double step = 1.0 / (size - 1);
    for (int b = 0; b < size; ++b) {
        for (int g = 0; g < size; ++g) {
            for (int r = 0; r < size; ++r) {
                text +=
                    std::to_string(r * step) + " " + std::to_string(g * step) + " " + std::to_string(b * step) + "\n";
            }
        }
    }
    return text;
}

void BM_ReadCube(benchmark::State& state) {
    const std::string text = cube_text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto lut = color_core::read_cube_lut(text);
        if (!lut) state.SkipWithError("the table did not read");
        benchmark::DoNotOptimize(lut);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadCube)->Arg(33)->Arg(129)->Unit(benchmark::kMillisecond);

void BM_ApplyCube(benchmark::State& state) {
    const std::size_t width = 3840, height = 2160;
    const auto lut = color_core::read_cube_lut(cube_text(33));
    if (!lut) return state.SkipWithError("the table did not read");
    const color_core::Lut& table = *lut->lut;
    const auto checked = color_core::CheckedLut::check(table);
    if (!checked) return state.SkipWithError("the table is not well shaped");
    const bool per_pixel = state.range(0) == 1;
    std::vector<float> source(width * height * 4), out(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = float((i * 2654435761u) % 1021) / 1020.0f;
    const auto each_row = [&](auto&& pixel) {
        platform::parallel_rows(height, [&](std::size_t first, std::size_t last) {
            for (std::size_t y = first; y < last; ++y) {
                for (std::size_t i = y * width * 4, end = i + width * 4; i < end; i += 4) pixel(i);
            }
        });
        benchmark::DoNotOptimize(out.data());
    };
    bench::run_on_cores(
        state, double(width * height), "bare_loop", [] {},
        [&] {
            each_row([&](std::size_t i) {
                const color_core::Rgb in{source[i], source[i + 1], source[i + 2]};
                const color_core::Rgb c = per_pixel ? color_core::apply_lut(table, in) : checked->apply(in);
                out[i] = c[0], out[i + 1] = c[1], out[i + 2] = c[2], out[i + 3] = source[i + 3];
            });
        },
        [&] {
            each_row([&](std::size_t i) {
                out[i] = source[i] * 0.5f, out[i + 1] = source[i + 1] * 0.5f, out[i + 2] = source[i + 2] * 0.5f;
                out[i + 3] = source[i + 3];
            });
        });
}
// Argument 0: the table checked once; 1: checked again for every pixel.
BENCHMARK(BM_ApplyCube)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
