// Reading a parsed project document into its records and checking its limits, per layer,
// for projects of 100 and 1000 layers of mixed contents with animated transforms.

#include <string>

#include <benchmark/benchmark.h>

#include "model/read/project_reader.hpp"

namespace {

// The remainder of the id picks the content, so consecutive ids cycle through the four kinds: 1
// gives text, 2 shape, 3 null, 4 solid.
std::string layer_json(std::size_t id) {
    static const char* contents[] = {
        R"({"type": "solid", "width": 1920, "height": 1080, "color": {"value": [0.2, 0.4, 0.6]}})",
        R"({"type": "text", "text": "Hello world", "style": {"family": "Inter", "size": {"value": 48}},
            "fill": {"value": [1, 1, 1]}})",
        R"({"type": "shape", "items": [{"type": "group", "items": [{"type": "rect", "size": {"value": [100, 50]}},
            {"type": "fill", "paint": {"type": "solid", "color": {"value": [1, 0, 0]}}}]}]})",
        R"({"type": "null"})",
    };
    const std::string n = std::to_string(id);
    // The last raw string needs the delimiter j because the wiggle expression contains a
    // parenthesis followed by a quote, which would end a plain raw string early.
    return R"({"id": )" + n + R"(, "name": "Layer )" + n + R"(", "content": )" + contents[id % 4] +
           R"j(, "in_point": 0, "out_point": 10, "transform": {"position": {"keys": [{"t": 0, "v": [0, 0, 0]},
           {"t": 1, "v": [100, 50, 0], "interp_in": "bezier"}]}, "opacity": {"value": 1, "expr":
           {"source": "wiggle(2, 0.1)"}}}, "effects": [{"kind": "blur", "radius": {"value": 4}}]})j";
}

model::UnpackedProject document(std::size_t layers) {
    std::string text = R"({"project": {"main": 1, "comps": [{"id": 1, "width": 1920, "height": 1080,
        "rate": [30, 1], "duration": 10, "layers": [)";
    // The comma goes before each layer but the first, since JSON allows no trailing one.
    for (std::size_t i = 1; i <= layers; ++i) text += (i > 1 ? "," : "") + layer_json(i);
    text += "]}]}}";
    model::UnpackedProject source;
    source.document = *platform::json::parse(text);
    return source;
}

void BM_ReadProject(benchmark::State& state) {
    const auto layers = static_cast<std::size_t>(state.range(0));
    // Built before the loop, so assembling and parsing the text stay out of the measured time.
    const model::UnpackedProject source = document(layers);
    for (auto _ : state) {
        auto loaded = model::read_project_container(source);
        // An error stops the loop only at its next check; the rest of this pass still runs, so
        // nothing below may read the loaded value.
        if (!loaded) state.SkipWithError(loaded.error().display().c_str());
        benchmark::DoNotOptimize(loaded);
    }
    // Counting layers makes both sizes comparable: 50 iterations over 100 layers count as 5000
    // items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * layers));
    state.SetLabel("items are layers");
}
BENCHMARK(BM_ReadProject)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
