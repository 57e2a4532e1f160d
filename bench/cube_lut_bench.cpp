// Reading cube colour tables: a common 33-point cube and the largest one (129 points,
// about 2.1 million rows, 55 MB of text). Besides parsing, every read hashes the text and
// keeps one copy of it.

#include <benchmark/benchmark.h>

#include <string>

#include "color-core/cube_reader.hpp"

namespace {

std::string cube_text(int size) {
    std::string text = "TITLE \"bench\"\nLUT_3D_SIZE " + std::to_string(size) + "\n";
    const double step = 1.0 / (size - 1);
    for (int b = 0; b < size; ++b) {
        for (int g = 0; g < size; ++g) {
            for (int r = 0; r < size; ++r) {
                text += std::to_string(r * step) + " " + std::to_string(g * step) + " " + std::to_string(b * step) +
                        "\n";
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

}  // namespace

BENCHMARK_MAIN();
