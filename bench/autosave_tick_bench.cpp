// What a due autosave costs the main thread on the 10000-layer project
// (bench/support/big_project.hpp): the document record handed to the background write
// (session_document: a copy-on-write copy of the state and the shared package data),
// paired with turning the document into its package contents there (document_value: the
// JSON of every layer and the digest of every embedded file), which the write now does on
// the worker. The counter x_contents is the first over the second.

#include <memory>

#include <benchmark/benchmark.h>

#include "document/history/document_session.hpp"
#include "document/sessions/session_document.hpp"
#include "support/big_project.hpp"
#include "support/paired.hpp"

namespace {

constexpr std::size_t kLayers = 10000;

void BM_DueJournalOnTheMainThread(benchmark::State& state) {
    const document::DocumentSession session = document::new_document_session(
        std::make_shared<const model::Project>(bench::big_project(kLayers).project));
    bench::run_paired(
        state, "contents",
        [&] {
            document::SessionDocument record = document::session_document(session);
            benchmark::DoNotOptimize(record);
        },
        [&] {
            auto contents = document::document_value(session);
            if (!contents) std::abort();
            benchmark::DoNotOptimize(contents);
        });
}

BENCHMARK(BM_DueJournalOnTheMainThread)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
