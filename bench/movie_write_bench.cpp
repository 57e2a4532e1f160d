// Encoding 300 frames of 1920 × 1080 H.264 through the movie writer (BGRA rows in, an
// MPEG-4 file with its index at the front out), against the ffmpeg program encoding the
// same raw frames with the same encoder settings in the same run. The counter "fps" is
// our frames per second.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "media-core/movie_writer.hpp"
#include "support/paired.hpp"
#include "support/run_program.hpp"

namespace {

constexpr std::uint32_t kWidth = 1920, kHeight = 1080;
constexpr int kFrames = 300;

// One picture with gradients and edges, handed out for every frame.
std::vector<std::uint8_t> test_picture() {
    std::vector<std::uint8_t> bytes(std::size_t(kWidth) * kHeight * 4);
    for (std::uint32_t y = 0; y < kHeight; ++y) {
        for (std::uint32_t x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &bytes[(std::size_t(y) * kWidth + x) * 4];
            p[0] = std::uint8_t(x / 8);
            p[1] = std::uint8_t(y / 4);
            p[2] = std::uint8_t(((x / 64 + y / 64) % 2) * 200);
            p[3] = 255;
        }
    }
    return bytes;
}

struct SameFrame final : media::MovieFrameSource {
    media::VideoPlanes planes;
    tl::expected<media::VideoPlanes, media::MediaError> frame(std::uint64_t) override { return planes; }
};

struct Quiet final : media::MovieProgress {
    void report(float) override {}
    bool is_cancelled() const override { return false; }
};

void WriteHdH264(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "movie-write-bench-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    const std::filesystem::path raw = folder / "frame.raw";
    std::vector<std::uint8_t> picture = test_picture();
    std::ofstream(raw, std::ios::binary).write(reinterpret_cast<const char*>(picture.data()),
                                               std::streamsize(picture.size()));
    SameFrame frames;
    frames.planes = media::packed_bgra_planes(std::move(picture), kWidth, kHeight).value();
    media::MovieSettings s;
    s.codec = media::VideoCodec::H264;
    s.width = kWidth;
    s.height = kHeight;
    s.duration = {kFrames, 30};
    Quiet progress;
    std::optional<media::MovieReport> report;
    bool ok = true;
    bench::run_paired(
        state, "ffmpeg",
        [&] { ok = ok && media::write_movie(folder / "ours.mp4", {s, progress, report, &frames, nullptr}).has_value(); },
        [&] {
            bench::run_program({"ffmpeg", "-y", "-nostdin", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt",
                                "bgra", "-s", "1920x1080", "-r", "30", "-stream_loop", std::to_string(kFrames - 1),
                                "-i", raw.string(), "-c:v", "libx264", "-crf", "13", "-profile:v", "high", "-g", "60",
                                "-pix_fmt", "yuv420p", "-color_primaries", "bt709", "-color_trc", "bt709",
                                "-colorspace", "bt709", "-movflags", "+faststart", (folder / "peer.mp4").string()});
        });
    if (!ok) state.SkipWithError("the movie writer failed");
    state.counters["fps"] = benchmark::Counter(double(kFrames), benchmark::Counter::kIsIterationInvariantRate);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

BENCHMARK(WriteHdH264)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
