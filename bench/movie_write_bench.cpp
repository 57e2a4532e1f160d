// Encoding 300 frames of 1920 × 1080 H.264 through the movie writer (BGRA rows in, an
// MPEG-4 file with its index at the front out), in one pass and in two, against the ffmpeg
// program encoding the same raw frames with the same encoder settings in the same run. The
// counter "fps" is our frames per second.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "media-core/movie_writer.hpp"
#include "platform/private_folder.hpp"
#include "support/paired.hpp"
#include "support/run_program.hpp"
#include "support/x264_peer.hpp"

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

struct SameFrame final : media_core::MovieFrameSource {
    media_core::VideoPlanes planes;
    tl::expected<media_core::VideoPlanes, media_core::MediaError> frame(std::uint64_t) override { return planes; }
};

struct Quiet final : media_core::MovieProgress {
    void report(float) override {}
    bool is_cancelled() const override { return false; }
};

// A folder with the raw picture for the peer, and the same picture as our frame source.
struct Bench {
    platform::PrivateFolder folder = platform::PrivateFolder::create("movie-write-bench").value();
    std::filesystem::path raw = folder.path() / "frame.raw";
    SameFrame frames;
    Quiet progress;
    std::optional<media_core::MovieReport> report;

    Bench() {
        std::vector<std::uint8_t> picture = test_picture();
        std::ofstream(raw, std::ios::binary)
            .write(reinterpret_cast<const char*>(picture.data()), std::streamsize(picture.size()));
        frames.planes = media_core::packed_bgra_planes(std::move(picture), kWidth, kHeight).value();
    }

    // The peer's arguments up to its rate control: our raw frames in, the same encoder settings.
    std::vector<std::string> peer_input() const { return bench::x264_hd_peer(raw.string(), kFrames - 1); }
};

media_core::MovieSettings hd_settings() {
    media_core::MovieSettings s;
    s.codec = media_core::VideoCodec::H264;
    s.width = kWidth;
    s.height = kHeight;
    s.duration = {kFrames, 30};
    return s;
}

void WriteHdH264(benchmark::State& state) {
    Bench b;
    const media_core::MovieSettings s = hd_settings();
    bool ok = true;
    bench::run_paired(
        state, "ffmpeg",
        [&] {
            ok = ok &&
                 media_core::write_movie(b.folder.path() / "ours.mp4", {s, b.progress, b.report, &b.frames, nullptr});
        },
        [&] {
            bench::run_program(bench::with(
                b.peer_input(), {"-crf", "13", "-movflags", "+faststart", (b.folder.path() / "peer.mp4").string()}));
        });
    if (!ok) state.SkipWithError("the movie writer failed");
    state.counters["fps"] = benchmark::Counter(double(kFrames), benchmark::Counter::kIsIterationInvariantRate);
}

// Two passes at 8000 kbit/s: an analysis run, then the movie; the peer likewise, its first
// pass into the null muxer.
void WriteHdH264TwoPass(benchmark::State& state) {
    Bench b;
    media_core::MovieSettings s = hd_settings();
    s.mode = media_core::VideoMode::AverageBitRate;
    s.video_kbps = 8000;
    s.multi_pass = true;
    bool ok = true;
    const std::string log = (b.folder.path() / "peer-pass").string();
    bench::run_paired(
        state, "ffmpeg",
        [&] {
            ok = ok &&
                 media_core::write_movie(b.folder.path() / "ours.mp4", {s, b.progress, b.report, &b.frames, nullptr}) &&
                 b.report->passes == 2;
        },
        [&] {
            bench::run_program(
                bench::with(b.peer_input(), {"-b:v", "8000k", "-pass", "1", "-passlogfile", log, "-f", "null", "-"}));
            bench::run_program(
                bench::with(b.peer_input(), {"-b:v", "8000k", "-pass", "2", "-passlogfile", log, "-movflags",
                                             "+faststart", (b.folder.path() / "peer.mp4").string()}));
        });
    if (!ok) state.SkipWithError("the movie writer failed");
    state.counters["fps"] = benchmark::Counter(double(kFrames), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(WriteHdH264)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(WriteHdH264TwoPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
