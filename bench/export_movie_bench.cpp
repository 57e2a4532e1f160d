// Exporting 300 frames (10 s at 30 fps) of a 1920 × 1080 composition (a background solid,
// moving and turning shape layers, moving text) in the H.264 format, against the ffmpeg
// program encoding the same 300 frames, rendered once beforehand into a raw file that
// stays in the page cache, with libx264 and the movie writer's settings for that format:
// "fps" is our frames per second, "peer_fps" ffmpeg's and "x_ffmpeg" our time over its.
// The second benchmark renders the same frames as the export's frame source makes them,
// against the whole export in the same run: its "x_export" is the render share of the
// export's time.

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "animation/kind_functions.hpp"
#include "export/export_document.hpp"
#include "export/movie_frame_source.hpp"
#include "media-core/video_planes.hpp"
#include "platform/private_folder.hpp"
#include "render/render_session.hpp"
#include "support/paired.hpp"
#include "support/run_program.hpp"
#include "support/sample_layers.hpp"
#include "support/x264_peer.hpp"

namespace {

using model::ShapeItem;
using model::Vec2;

constexpr std::uint32_t kWidth = 1920, kHeight = 1080;
constexpr int kFrames = 300;
constexpr double kSeconds = 10;

animation::Animated<animation::Vec3> glide(animation::Vec3 from, animation::Vec3 to) {
    std::vector<animation::Key<animation::Vec3>> keys(2);
    keys[0].value = from;
    keys[1].time = kSeconds;
    keys[1].value = to;
    return animation::Animated<animation::Vec3>(*animation::track_from_keys_vec3(std::move(keys)));
}

animation::Animated<animation::Angle> turn(double degrees) {
    std::vector<animation::Key<animation::Angle>> keys(2);
    keys[1].time = kSeconds;
    keys[1].value = animation::Angle{degrees};
    return animation::Animated<animation::Angle>(*animation::track_from_keys_angle(std::move(keys)));
}

model::Layer layer(std::uint64_t id, model::Content content) {
    model::Layer l;
    l.id = id;
    l.name = "layer " + std::to_string(id);
    l.content = std::move(content);
    l.in_point = 0;
    l.out_point = kSeconds;
    return l;
}

std::shared_ptr<const model::Project> scene() {
    model::Composition c;
    c.id = 1;
    c.name = "Export";
    c.width = kWidth;
    c.height = kHeight;
    c.rate = {30, 1};
    c.duration = kSeconds;
    c.background = model::Color{0, 0, 0, 1};
    std::uint64_t id = 1;
    model::Layer ground = layer(id++, model::content::Solid{kWidth, kHeight, model::Color{0.15, 0.2, 0.3, 1}});
    ground.transform.position.value = model::Vec3{kWidth / 2.0, kHeight / 2.0, 0};
    c.layers.push_back(ground);
    for (int i = 0; i < 12; ++i) {
        model::Layer l = layer(id++, bench::badge(0.3 + 0.05 * i));
        const double x = 160.0 + (i % 4) * 440.0, y = 180.0 + (i / 4) * 300.0;
        l.transform.position.value = glide({x, y, 0}, {x + 300.0 - i * 50.0, y + (i % 2 ? 120.0 : -120.0), 0});
        l.transform.rotation.value = turn(i % 2 ? 180.0 : -90.0);
        c.layers.push_back(std::move(l));
    }
    for (int i = 0; i < 3; ++i) {
        model::Layer l = layer(id++, bench::title("Kinema export title " + std::to_string(i), 72.0));
        l.transform.position.value = glide({100.0, 200.0 + i * 300.0, 0}, {900.0, 260.0 + i * 300.0, 0});
        c.layers.push_back(std::move(l));
    }
    auto project = std::make_shared<model::Project>();
    project->comps = {c};
    return project;
}

struct Quiet final : exports::ExportProgress {
    bool cancelled() const override { return false; }
    void report(double) override {}
};

using Clock = std::chrono::steady_clock;

// Every frame as the export's frame source makes it, in a session of its own; each frame
// handed to `use`. False when a frame fails.
template <class Use>
bool render_frames(const std::shared_ptr<const model::Project>& project, const Use& use) {
    exports::SessionFrameSource frames(exports::MovieFrameState{
        render::open_render_session(project, 1, std::nullopt, kWidth, kHeight, {}), {}, kWidth, kHeight, 0, 30, 1});
    for (int i = 0; i < kFrames; ++i) {
        auto frame = frames.frame(std::uint64_t(i));
        if (!frame) return false;
        use(frame->planes.at(0));
    }
    return true;
}

struct Bench {
    platform::PrivateFolder folder = platform::PrivateFolder::create("export-movie-bench").value();
    std::filesystem::path raw = folder / "frames.raw";
    std::shared_ptr<const model::Project> project = scene();
    bool rendered = false;

    // The peer's frames, once.
    Bench() {
        std::ofstream out(raw, std::ios::binary);
        rendered = render_frames(project, [&](const media_core::Plane& plane) {
            out.write(reinterpret_cast<const char*>(plane.bytes->data()), std::streamsize(plane.bytes->size()));
        });
        rendered = rendered && out.good();
    }

    bool ours() const {
        exports::ExportSettings settings;
        settings.path = (folder / "ours.mp4").string();
        settings.composition = 1;
        settings.format = exports::ExportFormat::H264;
        Quiet progress;
        return exports::export_document(project, std::nullopt, settings, progress).has_value();
    }

    // The movie writer's H.264 settings: 12 000 kbit/s on average in one pass, the high
    // profile, 4:2:0 through the BT.709 matrix, a key frame every 2 seconds, BT.709 tags,
    // the index at the front.
    bool peer() const {
        return bench::run_program(bench::with(bench::x264_hd_peer(raw.string()),
                                              {"-vf", "scale=out_color_matrix=bt709:flags=bicubic", "-b:v", "12000k",
                                               "-movflags", "+faststart", (folder / "peer.mp4").string()}));
    }
};

// Made once for both benchmarks; its folder goes at exit.
Bench& shared_bench() {
    static Bench bench;
    return bench;
}

void ExportHdH264(benchmark::State& state) {
    Bench& b = shared_bench();
    if (!b.rendered) {
        state.SkipWithError("the frames could not be rendered");
        return;
    }
    bool ok = true;
    double ours_seconds = 0, peer_seconds = 0;
    bench::run_paired(
        state, "ffmpeg",
        [&] {
            const auto a = Clock::now();
            ok = b.ours() && ok;
            ours_seconds += std::chrono::duration<double>(Clock::now() - a).count();
        },
        [&] {
            const auto a = Clock::now();
            ok = b.peer() && ok;
            peer_seconds += std::chrono::duration<double>(Clock::now() - a).count();
        });
    if (!ok) state.SkipWithError("an export failed");
    const double runs = double(state.iterations());
    state.counters["fps"] = runs * kFrames / ours_seconds;
    state.counters["peer_fps"] = runs * kFrames / peer_seconds;
}

void RenderShareOfExport(benchmark::State& state) {
    Bench& b = shared_bench();
    bool ok = b.rendered;
    bench::run_paired(
        state, "export",
        [&] {
            ok =
                render_frames(b.project, [](const media_core::Plane& plane) { benchmark::DoNotOptimize(plane); }) && ok;
        },
        [&] { ok = b.ours() && ok; });
    if (!ok) state.SkipWithError("rendering or the export failed");
}

BENCHMARK(ExportHdH264)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(RenderShareOfExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
