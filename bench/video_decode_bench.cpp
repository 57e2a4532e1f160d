// Decoding a 1920 × 1080 H.264 movie of 300 frames into the compositor's frame form
// (linear, premultiplied float RGBA) through a video layer's frame source, frame after
// frame as playback and export ask, against the ffmpeg program decoding the same file to
// planar float RGBA (gbrapf32le, thrown away) in the same run. Each frame of ours is
// dropped as soon as it is made, so its buffers are always reused. Both decode on as many
// threads as there are processors: the ffmpeg program by its defaults, ours with the
// decoder's thread count left to the library and the conversion split over rows on the
// worker pool. The counter "fps" is our frames per second.

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "media-core/media_loader.hpp"
#include "platform/private_folder.hpp"
#include "support/paired.hpp"
#include "support/run_program.hpp"

namespace {

constexpr int kFrames = 300;

struct Movie {
    platform::PrivateFolder folder = platform::PrivateFolder::create("video-decode-bench").value();
    std::filesystem::path path = folder.path() / "hd.mp4";
    Movie() {
        if (!bench::run_program({"ffmpeg", "-y", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                                 "testsrc2=s=1920x1080:r=30:d=10", "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt",
                                 "yuv420p", path.string()}))
            path.clear();
    }
};

void DecodeHdToFrames(benchmark::State& state) {
    static const Movie movie;
    if (movie.path.empty()) {
        state.SkipWithError("the ffmpeg program could not make the movie");
        return;
    }
    model::Asset asset;
    asset.path = movie.path.string();
    asset.duration = 10.0;
    asset.width = 1920;
    asset.height = 1080;
    const media_core::MediaLoader loader(movie.folder.path(), {});
    double ours_seconds = 0;
    bench::run_paired(
        state, "ffmpeg",
        [&] {
            const auto start = std::chrono::steady_clock::now();
            auto video = loader.open_video_asset(asset);
            for (int i = 0; video && i < kFrames; ++i) benchmark::DoNotOptimize(video->frame_at(i / 30.0));
            ours_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        },
        [&] {
            bench::run_program({"ffmpeg", "-nostdin", "-loglevel", "error", "-i", movie.path.string(), "-pix_fmt",
                                "gbrapf32le", "-f", "null", "-"});
        });
    state.counters["fps"] = ours_seconds > 0 ? double(kFrames) * double(state.iterations()) / ours_seconds : 0;
}

BENCHMARK(DecodeHdToFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
