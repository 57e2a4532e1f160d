// A Lottie file of about 5 MB holding 2000 drawn shapes (keyframed paths, rectangles and
// ellipses in groups with fills, strokes, gradients and keyframed group transforms),
// spread over shape layers of the main composition and of three precomps, with text
// layers and keyframed layer transforms. Importing it is timed against parsing the same
// bytes with our JSON parser alone, which every import starts with.

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>

#include "lottie/project_reader.hpp"
#include "platform/json.hpp"
#include "support/paired.hpp"

namespace {

// Writes a synthetic Lottie document as text, checks once that it imports with its shapes intact,
// then times the import against a bare JSON parse of the same bytes. The writer appends fragments
// to one string: some helpers produce a complete JSON value, others leave an object open for their
// caller to extend and close, so the order of calls is what keeps the syntax valid. The number
// sequence and the shape counter run through the whole document, so each generated value depends
// on everything drawn before it.
constexpr int kShapes = 2000;
constexpr int kPrecomps = 3;
constexpr int kLayersPerPrecomp = 10;
constexpr int kMainShapeLayers = 70;
// 2000 / (3 * 10 + 70) gives 20 shapes per layer, split into 4 outer groups of 5. Both divisions
// are on integers and must come out even: a remainder would drop shapes from the file, and the
// count check in the benchmark would then skip the run.
constexpr int kShapesPerLayer = kShapes / (kPrecomps * kLayersPerPrecomp + kMainShapeLayers);
constexpr int kGroupsPerLayer = 4;
constexpr int kPathVertices = 8;
constexpr int kTextLayers = 4;
// The same 300 is spelled out as "op" in the header and layer strings, so the two have to change
// together.
constexpr int kEndFrame = 300;

// Appends the file's text; numbers come from a fixed linear congruential sequence.
class LottieText {
public:
    // Callable only on an rvalue, because it moves the text out and leaves the writer without its
    // document.
    std::string take() && { return std::move(out_); }

    // Main composition indices run on from the rig: 1 is the rig, 2 to 4 the precomps, 5 to 8 the
    // text layers and 9 to 78 the shape layers. The rig has to keep index 1, since text and shape
    // layers name it as their parent.
    void file() {
        out_ += R"({"v":"5.7.4","fr":30,"ip":0,"op":300,"w":1920,"h":1080,"nm":"bench","ddd":0,)";
        out_ += R"("fonts":{"list":[{"fName":"Sans-Regular","fFamily":"Sans","fStyle":"Regular","ascent":75}]},)";
        out_ += R"("assets":[)";
        for (int p = 0; p < kPrecomps; ++p) {
            if (p) out_ += ',';
            out_ += R"({"id":"comp_)" + std::to_string(p) + R"(","layers":[)";
            for (int l = 0; l < kLayersPerPrecomp; ++l) {
                if (l) out_ += ',';
                // Parent 0 means none: the rig lives in the main composition, and layers in an
                // asset number themselves from 1 again.
                shape_layer(l + 1, 0);
            }
            out_ += "]}";
        }
        out_ += R"(],"layers":[)";
        int index = 1;
        out_ += R"({"ty":3,"ind":1,"nm":"Rig","ip":0,"op":300,"st":0,"sr":1,"ks":)";
        layer_transform();
        out_ += '}';
        for (int p = 0; p < kPrecomps; ++p) {
            out_ += ',';
            precomp_layer(++index, p);
        }
        for (int t = 0; t < kTextLayers; ++t) {
            out_ += ',';
            text_layer(++index, t);
        }
        for (int l = 0; l < kMainShapeLayers; ++l) {
            out_ += ',';
            shape_layer(++index, 1);
        }
        out_ += "]}";
    }

private:
    double next(double lo, double hi) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits over 2^53 fill a double's mantissa exactly, so unit stays in [0, 1) and
        // the result below hi, until printing rounds it to three decimals.
        const double unit = static_cast<double>(state_ >> 11) / 9007199254740992.0;
        return lo + (hi - lo) * unit;
    }

    void number(double v) {
        char buffer[32];
        // snprintf returns the length it needed, not the length it stored, so the append is right
        // only while the text fits in 32 bytes. The ranges used here stay within 1000 in
        // magnitude, at most 8 characters.
        const int n = std::snprintf(buffer, sizeof buffer, "%.3f", v);
        out_.append(buffer, static_cast<std::size_t>(n));
    }

    void numbers(int count, double lo, double hi) {
        out_ += '[';
        for (int i = 0; i < count; ++i) {
            if (i) out_ += ',';
            number(next(lo, hi));
        }
        out_ += ']';
    }

    // Writes the "o" and "i" members without a leading comma or the keyframe's closing brace; both
    // are the caller's. The x ranges meet at 0.5, so the outgoing handle never passes the incoming
    // one in time.
    void easing(int dims) {
        out_ += R"("o":{"x":)";
        numbers(dims, 0.1, 0.5);
        out_ += R"(,"y":)";
        numbers(dims, 0, 0.3);
        out_ += R"(},"i":{"x":)";
        numbers(dims, 0.5, 0.9);
        out_ += R"(,"y":)";
        numbers(dims, 0.7, 1);
        out_ += '}';
    }

    // A property moving through `keys` keyframes of `dims` numbers each.
    void keyed(int dims, int keys, double lo, double hi) {
        // Needs at least two keys, as the times divide by keys - 1: four keys fall on frames 0,
        // 100, 200 and 300.
        out_ += R"({"a":1,"k":[)";
        for (int k = 0; k < keys; ++k) {
            if (k) out_ += ',';
            out_ += R"({"t":)" + std::to_string(k * kEndFrame / (keys - 1)) + R"(,"s":)";
            numbers(dims, lo, hi);
            // Easing describes the way to the next key, so the last key has none.
            if (k + 1 < keys) {
                out_ += ',';
                easing(dims);
            }
            out_ += '}';
        }
        out_ += "]}";
    }

    void fixed(int dims, double lo, double hi) {
        out_ += R"({"a":0,"k":)";
        // A fixed single number is written bare, while keyed values are arrays even for one
        // dimension.
        if (dims == 1) number(next(lo, hi));
        else numbers(dims, lo, hi);
        out_ += '}';
    }

    // Vertices and both tangent lists must have equal lengths, which holds because all three go
    // through points(). Tangents are offsets from their vertex, hence the smaller range.
    void path_shape() {
        out_ += R"({"c":true,"v":)";
        points(-200, 200);
        out_ += R"(,"i":)";
        points(-40, 40);
        out_ += R"(,"o":)";
        points(-40, 40);
        out_ += '}';
    }

    void points(double lo, double hi) {
        out_ += '[';
        for (int v = 0; v < kPathVertices; ++v) {
            if (v) out_ += ',';
            numbers(2, lo, hi);
        }
        out_ += ']';
    }

    void keyed_path() {
        out_ += R"({"a":1,"k":[)";
        for (int k = 0; k < 3; ++k) {
            if (k) out_ += ',';
            // A path keyframe wraps its shape in a one-element array, and one easing pair serves
            // the whole path.
            out_ += R"({"t":)" + std::to_string(k * kEndFrame / 2) + R"(,"s":[)";
            path_shape();
            out_ += ']';
            if (k < 2) {
                out_ += ',';
                easing(1);
            }
            out_ += '}';
        }
        out_ += "]}";
    }

    void layer_transform() {
        out_ += R"({"o":)";
        keyed(1, 3, 0, 100);
        out_ += R"(,"r":)";
        keyed(1, 4, -180, 180);
        out_ += R"(,"p":)";
        keyed(3, 4, 0, 1000);
        out_ += R"(,"a":)";
        fixed(3, -50, 50);
        out_ += R"(,"s":)";
        keyed(3, 3, 50, 150);
        out_ += '}';
    }

    void geometry(int kind) {
        switch (kind % 3) {
            case 0:
                out_ += R"({"ty":"sh","nm":"Path","ks":)";
                keyed_path();
                break;
            case 1:
                out_ += R"({"ty":"rc","nm":"Rect","p":)";
                keyed(2, 3, -100, 100);
                out_ += R"(,"s":)";
                keyed(2, 3, 10, 300);
                out_ += R"(,"r":)";
                fixed(1, 0, 20);
                break;
            default:
                out_ += R"({"ty":"el","nm":"Ellipse","p":)";
                fixed(2, -100, 100);
                out_ += R"(,"s":)";
                keyed(2, 4, 10, 300);
                break;
        }
        out_ += '}';
    }

    // Leaves the object open, so that a gradient stroke can add its width, caps and joins before
    // the closing brace.
    void gradient(const char* type) {
        out_ += R"({"ty":")";
        out_ += type;
        out_ += R"(","nm":"Gradient","o":)";
        fixed(1, 50, 100);
        // Truncation picks type 1 (linear) or 2 (radial): a draw of 0.7 gives 1, a draw of 1.5
        // gives 2.
        out_ += R"(,"r":1,"t":)" + std::to_string(1 + static_cast<int>(next(0, 1.99)));
        out_ += R"(,"g":{"p":3,"k":)";
        // Three colour stops of four numbers each, an offset and r, g, b, make the 12 dimensions;
        // "p" must agree with them.
        keyed(12, 2, 0, 1);
        out_ += R"(},"s":)";
        keyed(2, 2, -100, 100);
        out_ += R"(,"e":)";
        fixed(2, -100, 100);
    }

    void paints(int kind) {
        // Every fourth shape gets gradients. As geometry cycles by 3 and paints by 4, all
        // combinations occur within 12 shapes: 3 is a path with gradients, 7 a rectangle, 11 an
        // ellipse.
        if (kind % 4 == 3) {
            gradient("gf");
            out_ += "},";
            gradient("gs");
            out_ += R"(,"w":)";
            fixed(1, 1, 8);
            out_ += R"(,"lc":2,"lj":2,"ml":4})";
            return;
        }
        out_ += R"({"ty":"fl","nm":"Fill","c":)";
        keyed(4, 3, 0, 1);
        out_ += R"(,"o":)";
        fixed(1, 50, 100);
        out_ += R"(,"r":1},{"ty":"st","nm":"Stroke","c":)";
        fixed(4, 0, 1);
        out_ += R"(,"o":)";
        fixed(1, 50, 100);
        out_ += R"(,"w":)";
        keyed(1, 3, 1, 12);
        out_ += R"(,"lc":2,"lj":1,"ml":4})";
    }

    void group_transform() {
        out_ += R"({"ty":"tr","p":)";
        keyed(2, 3, -300, 300);
        out_ += R"(,"a":)";
        fixed(2, -20, 20);
        out_ += R"(,"s":)";
        fixed(2, 80, 120);
        out_ += R"(,"r":)";
        keyed(1, 3, -90, 90);
        out_ += R"(,"o":)";
        fixed(1, 60, 100);
        out_ += R"(,"sk":{"a":0,"k":0},"sa":{"a":0,"k":0}})";
    }

    // One group per drawn shape: geometry, paints, transform.
    void shape_group() {
        // Counts across layers and precomps, so kinds run from 0 to 1999 instead of restarting in
        // each layer.
        const int kind = shape_count_++;
        out_ += R"({"ty":"gr","nm":"Shape )" + std::to_string(kind) + R"(","it":[)";
        geometry(kind);
        out_ += ',';
        paints(kind);
        out_ += ',';
        group_transform();
        out_ += "]}";
    }

    // Opens a layer and stops after its transform; the caller adds its own members, beginning with
    // a comma, and closes the object.
    void layer_head(int index, int type, const char* name, int parent) {
        out_ += R"({"ty":)" + std::to_string(type) + R"(,"ind":)" + std::to_string(index) + R"(,"nm":")" + name +
                R"(","ip":0,"op":300,"st":0,"sr":1,"ao":0,"bm":0,)";
        if (parent) out_ += R"("parent":)" + std::to_string(parent) + ',';
        out_ += R"("ks":)";
        layer_transform();
    }

    // `kShapesPerLayer` shapes in `kGroupsPerLayer` outer groups.
    void shape_layer(int index, int parent) {
        layer_head(index, 4, "Shapes", parent);
        out_ += R"(,"shapes":[)";
        for (int g = 0; g < kGroupsPerLayer; ++g) {
            if (g) out_ += ',';
            out_ += R"({"ty":"gr","nm":"Outer","it":[)";
            for (int s = 0; s < kShapesPerLayer / kGroupsPerLayer; ++s) {
                shape_group();
                // The comma is unconditional because the group's transform always follows as the
                // last item.
                out_ += ',';
            }
            group_transform();
            out_ += "]}";
        }
        out_ += "]}";
    }

    // The refId must match an asset id written by file().
    void precomp_layer(int index, int precomp) {
        layer_head(index, 0, "Precomp", 0);
        out_ += R"(,"refId":"comp_)" + std::to_string(precomp) + R"(","w":800,"h":600})";
    }

    // Each text layer holds two text documents, switching at frame 150, and one animator whose
    // range start and opacity are keyed.
    void text_layer(int index, int n) {
        layer_head(index, 5, "Title", 1);
        out_ += R"(,"t":{"d":{"k":[{"t":0,"s":{"s":48,"f":"Sans-Regular","t":"Title )" + std::to_string(n) +
                R"( of the bench","j":0,"tr":10,"lh":57.6,"ls":0,"fc":[1,0.5,0.2]}},)";
        out_ += R"({"t":150,"s":{"s":64,"f":"Sans-Regular","t":"Second text","j":2,"tr":0,"lh":70,"fc":[0,0,1]}}]},)";
        out_ += R"("p":{},"m":{"g":1,"a":{"a":0,"k":[0,0]}},"a":[{"nm":"Fade","s":{"t":0,"r":1,"b":1,"sh":1,"s":)";
        keyed(1, 2, 0, 100);
        out_ += R"(,"e":{"a":0,"k":100},"o":{"a":0,"k":0}},"a":{"o":)";
        keyed(1, 2, 0, 100);
        out_ += R"(,"p":)";
        fixed(3, -20, 20);
        out_ += "}}]}}";
    }

    std::string out_;
    // A constant seed makes the bytes the same on every run, so timings compare like with like.
    std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
    int shape_count_ = 0;
};

// The drawn shapes (paths, rectangles, ellipses) among `items`, in groups too.
int drawn_shapes(const std::vector<model::ShapeItem>& items) {
    int n = 0;
    for (const model::ShapeItem& item : items) {
        // A group adds what it contains but not itself, so the outer groups do not inflate the
        // count.
        if (const auto* group = std::get_if<model::Group>(&item.v)) n += drawn_shapes(group->items);
        else if (std::holds_alternative<model::shape::Path>(item.v) ||
                 std::holds_alternative<model::shape::Rect>(item.v) ||
                 std::holds_alternative<model::shape::Ellipse>(item.v))
            ++n;
    }
    return n;
}

// Visits each composition once, so precomp shapes count where they are defined, not where a layer
// refers to them.
int drawn_shapes(const model::Project& project) {
    int n = 0;
    for (const auto& comp : project.comps)
        for (const auto& layer : comp.layers)
            if (const auto* shape = std::get_if<model::content::Shape>(&layer.content)) n += drawn_shapes(shape->items);
    return n;
}

const std::string& lottie_bytes() {
    // Built on first use and kept, since the library may call the benchmark function several times
    // while it settles the iteration count.
    static const std::string bytes = [] {
        LottieText text;
        text.file();
        return std::move(text).take();
    }();
    return bytes;
}

void BM_ImportLottie(benchmark::State& state) {
    const std::string& bytes = lottie_bytes();
    {
        // An untimed import comes first, so a failed or lossy one is reported instead of timed.
        // Its scope frees the project before the measurements begin.
        auto project = lottie::read_lottie_project(bytes, "/bench");
        if (!project) return state.SkipWithError(project.error().display().c_str());
        if (drawn_shapes(project->project) != kShapes) return state.SkipWithError("shapes were lost in the import");
        state.counters["warnings"] = static_cast<double>(project->warnings.size());
        for (const auto& w : project->warnings) std::fprintf(stderr, "warning: %s\n", w.c_str());
    }
    bench::run_paired(
        state, "json_parse",
        [&] {
            auto project = lottie::read_lottie_project(bytes, "/bench");
            benchmark::DoNotOptimize(project);
        },
        [&] {
            auto tree = platform::json::parse(bytes);
            benchmark::DoNotOptimize(tree);
        });
    state.counters["file_mb"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["shapes"] = kShapes;
}
BENCHMARK(BM_ImportLottie)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
