// A 10000-layer project (solids, texts, shapes and nulls, with keyed positions,
// expressions, masks and effects) through the steps between records and document text,
// each against a peer on the same bytes: parsing the text (RapidJSON), text to records
// (simdjson's parse and a walk of every value; ours reads the text one layer at a time),
// and records to text, streamed (printing the same document's value tree). Text to records
// also reports its peak heap use over the text's size; on a project of many minimal layers,
// where the cost of each layer's own parse shows, it runs against parsing the text whole
// and reading the tree.

#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <simdjson.h>

#include "model/read/project_reader.hpp"
#include "model/write/project_write.hpp"
#include "platform/json_writer.hpp"
#include "support/alloc_meter.hpp"
#include "support/big_project.hpp"
#include "support/paired.hpp"

namespace {

using namespace model;

constexpr std::size_t kLayers = 10000;

const LoadedProject& project() {
    static const LoadedProject p = bench::big_project(kLayers);
    return p;
}

// The document text of the project, as the container stores it.
const std::string& document_text() {
    static const std::string text = [] {
        auto payload = write::project_to_value(project());
        return payload ? platform::json::dump(payload->document) : std::string();
    }();
    return text;
}

// Every value of a simdjson tree visited once; strings and numbers read.
std::size_t walk(simdjson::dom::element e) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
        case T::ARRAY: {
            std::size_t n = 1;
            for (auto item : e.get_array()) n += walk(item);
            return n;
        }
        case T::OBJECT: {
            std::size_t n = 1;
            for (auto field : e.get_object()) n += field.key.size() + walk(field.value);
            return n;
        }
        case T::STRING: return std::string_view(e.get_string()).size();
        case T::DOUBLE: return static_cast<std::size_t>(double(e.get_double()) > 0);
        case T::INT64: return static_cast<std::size_t>(int64_t(e.get_int64()) > 0);
        case T::UINT64: return static_cast<std::size_t>(uint64_t(e.get_uint64()) > 0);
        default: return 1;
    }
}

void BM_ParseText(benchmark::State& state) {
    const std::string& text = document_text();
    bench::run_paired(
        state, "rapidjson",
        [&] {
            auto tree = platform::json::parse(text);
            if (!tree) state.SkipWithError(tree.error().display().c_str());
            benchmark::DoNotOptimize(tree);
        },
        [&] {
            rapidjson::Document doc;
            doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
            benchmark::DoNotOptimize(doc.HasParseError());
        });
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseText)->Unit(benchmark::kMillisecond)->UseManualTime();

// Reads the project from its text; the heap it took at its peak, the text itself aside.
std::size_t read_text_for_peak(benchmark::State& state, const std::string& text) {
    bench::reset_alloc_peak();
    const std::size_t before = bench::alloc_stats().live_bytes;
    auto loaded = read_project_text(text, {}, {});
    if (!loaded) state.SkipWithError(loaded.error().display().c_str());
    benchmark::DoNotOptimize(loaded);
    return bench::alloc_stats().peak_bytes - before;
}

void BM_TextToRecords(benchmark::State& state) {
    const std::string& text = document_text();
    const simdjson::padded_string padded(text);
    simdjson::dom::parser simd;
    std::size_t peak = 0;
    bench::run_paired(
        state, "simdjson_walk", [&] { peak = read_text_for_peak(state, text); },
        [&] {
            auto doc = simd.parse(padded);
            benchmark::DoNotOptimize(walk(doc.value()));
        });
    state.counters["peak_over_text"] = static_cast<double>(peak) / static_cast<double>(text.size());
}
BENCHMARK(BM_TextToRecords)->Unit(benchmark::kMillisecond)->UseManualTime();

// 20 compositions of 10000 layers, each as small as a layer may be.
const std::string& small_layers_text() {
    static const std::string text = [] {
        std::string out = R"({"format": 1, "project": {"comps": [)";
        for (int c = 1; c <= 20; ++c) {
            out += (c > 1 ? ", " : "") + (R"({"id": )" + std::to_string(c)) +
                   R"(, "width": 64, "height": 64, "rate": [30, 1], "duration": 10, "layers": [)";
            for (std::size_t i = 1; i <= kLayers; ++i) {
                out += (i > 1 ? ", " : "") + (R"({"id": )" + std::to_string(i)) +
                       R"(, "content": {"type": "null"}, "in_point": 0, "out_point": 5})";
            }
            out += "]}";
        }
        return out + "]}}";
    }();
    return text;
}

void BM_TextToRecordsSmallLayers(benchmark::State& state) {
    const std::string& text = small_layers_text();
    std::size_t peak = 0;
    bench::run_paired(
        state, "tree_route", [&] { peak = read_text_for_peak(state, text); },
        [&] {
            auto tree = platform::json::parse(text);
            if (!tree) return state.SkipWithError(tree.error().display().c_str());
            auto loaded = read_project_container(UnpackedProject{{}, std::move(*tree), {}});
            benchmark::DoNotOptimize(loaded);
        });
    state.counters["peak_over_text"] = static_cast<double>(peak) / static_cast<double>(text.size());
}
BENCHMARK(BM_TextToRecordsSmallLayers)->Unit(benchmark::kMillisecond)->UseManualTime();

// A million layers, each as small as a layer may be, in one composition: every layer is
// read, the first 10001 are kept, and the limits check refuses their count. Reports the
// peak heap over the text's size of reading the text, and of parsing it whole and reading
// the tree.
const std::string& million_layers_text() {
    static const std::string text = [] {
        std::string out = R"({"project": {"comps": [{"id": 1, "width": 64, "height": 64, "rate": [30, 1],
            "duration": 10, "layers": [)";
        for (std::size_t i = 1; i <= 1000000; ++i) {
            out += (i > 1 ? ", " : "") + (R"({"id": )" + std::to_string(i)) +
                   R"(, "content": {"type": "null"}, "in_point": 0, "out_point": 5})";
        }
        return out + "]}]}}";
    }();
    return text;
}

void BM_RefuseMillionLayers(benchmark::State& state) {
    const std::string& text = million_layers_text();
    auto expect_refusal = [&](const tl::expected<LoadedProject, DocumentError>& loaded) {
        if (loaded || loaded.error().display() != "the project is too large: a composition has too many layers") {
            state.SkipWithError("the layers were not refused for their count");
        }
    };
    std::size_t text_peak = 0;
    std::size_t tree_peak = 0;
    for (auto _ : state) {
        text_peak = bench::peak_of([&] { expect_refusal(read_project_text(text, {}, {})); });
        tree_peak = bench::peak_of([&] {
            auto tree = platform::json::parse(text);
            if (!tree) return state.SkipWithError(tree.error().display().c_str());
            expect_refusal(read_project_container(UnpackedProject{{}, std::move(*tree), {}}));
        });
    }
    state.counters["text_peak_over_text"] = static_cast<double>(text_peak) / static_cast<double>(text.size());
    state.counters["tree_peak_over_text"] = static_cast<double>(tree_peak) / static_cast<double>(text.size());
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_RefuseMillionLayers)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RecordsToText(benchmark::State& state) {
    auto payload = write::project_to_value(project());
    if (!payload) return state.SkipWithError(payload.error().display().c_str());
    const platform::json::Value tree = std::move(payload->document);
    bench::run_paired(
        state, "print_tree",
        [&] {
            platform::json::Writer text;
            auto chunks = write::write_project_document(project(), text);
            if (!chunks) return state.SkipWithError(chunks.error().display().c_str());
            benchmark::DoNotOptimize(std::move(text).take());
        },
        [&] { benchmark::DoNotOptimize(platform::json::dump(tree)); });
}
BENCHMARK(BM_RecordsToText)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
