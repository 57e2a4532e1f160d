// A view reads its texts on every render: one language byte and an indexed load per row.
// Every row is read through `UiText` in the language in force, paired with a bare loop over
// one language's record that already holds the texts; the ratio shows what reading the
// language and checking the row adds.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/ui_strings.hpp"
#include "model/ui_text.hpp"
#include "platform/ui_language.hpp"
#include "support/paired.hpp"

namespace {

void BM_UiTextEveryRow(benchmark::State& state) {
    platform::set_current_ui_language(1);
    const model::UiStrings& german = model::ui_strings(1);
    std::size_t ours = 0, peer = 0;
    bench::run_paired(
        state, "bare_loop",
        [&] {
            for (std::uint16_t row = 0; row < model::kUiRowCount; ++row) ours += model::UiText{row}().size();
            benchmark::DoNotOptimize(ours);
        },
        [&] {
            for (std::string_view text : german.rows) peer += text.size();
            benchmark::DoNotOptimize(peer);
        });
    platform::set_current_ui_language(0);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(model::kUiRowCount));
}
BENCHMARK(BM_UiTextEveryRow)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
