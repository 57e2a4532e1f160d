// Making the German hyphenation dictionary ready, the largest built in: reading the form the
// build compiled, against libhyphen parsing the same pattern file (what every process paid
// before the patterns were compiled at build time).

#include <hyphen.h>

#include <benchmark/benchmark.h>

#include "hyphen_dictionary.hpp"
#include "hyphenation_rules.hpp"
#include "support/paired.hpp"

namespace {

void BM_ReadGermanDictionary(benchmark::State& state) {
    const auto compiled = text_engine::compiled_dictionary(text_engine::HyphenLanguage::German);
    bench::run_paired(
        state, "libhyphen_parse", [&] { benchmark::DoNotOptimize(text_engine::HyphenDictionary::read(compiled)); },
        [&] {
            HyphenDict* parsed = hnj_hyphen_load("/usr/share/hyphen/hyph_de_DE.dic");
            benchmark::DoNotOptimize(parsed);
            if (parsed) hnj_hyphen_free(parsed);
        });
}

}  // namespace

BENCHMARK(BM_ReadGermanDictionary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
