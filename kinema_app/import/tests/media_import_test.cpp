/*
 * Runs import_media on movies and sounds made with ffmpeg, on files that cannot be read, and on
 * probes written here that answer oddly, late or not at all. Results are checked either as an
 * asset or, through failure_of, as the exact failure text. The last test fills the limit on probes
 * still running, which outlasts a single import, so it has to free the stuck threads and wait for
 * them before it can import again.
 */
#include "import/media_import.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "movie_maker.hpp"

namespace importing {
namespace {

using media_core::MediaError;
using media_core::MediaFile;
using media_core::MediaProbe;
using media_core::ProbeInput;
using media_core::testing::movie;
using media_core::testing::movie_folder;
using namespace std::chrono_literals;

using Answer = tl::expected<MediaProbe, MediaError>;

// Gives a fixed text for a result that is no failure, so a test that expected one shows a readable
// mismatch instead of dereferencing null.
std::string failure_of(const ImportResult& result) {
    const auto* failure = std::get_if<ImportFailure>(&result);
    return failure ? failure->text : "(no failure)";
}

TEST(MediaImport, MoviesAndSoundsBecomeAssets) {
    const std::vector<std::string> sine{"-f", "lavfi", "-i", "sine=f=440:d=1"};
    // ffmpeg reads its inputs before the output options, so the sine input goes in front:
    // with_sine({"-c:a", "aac"}) gives -f lavfi -i sine=f=440:d=1 -c:a aac.
    const auto with_sine = [&](std::vector<std::string> args) {
        args.insert(args.begin(), sine.begin(), sine.end());
        return args;
    };
    const struct {
        const char* name;
        std::vector<std::string> args;
        model::AssetKind kind;
        std::uint32_t width, height;
        double duration;
    } cases[] = {
        {"clip.final.mp4",
         with_sine({"-f", "lavfi", "-i", "color=c=red:s=64x48:r=30:d=1", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                    "-c:a", "aac", "-shortest"}),
         model::AssetKind::Video, 64, 48, 1.0},
        {"take.mov", with_sine({"-f", "lavfi", "-i", "testsrc=s=96x64:r=24:d=2", "-c:v", "mjpeg", "-c:a", "pcm_s16le"}),
         model::AssetKind::Video, 96, 64, 2.0},
        {"tone.wav", with_sine({"-c:a", "pcm_s16le"}), model::AssetKind::Audio, 0, 0, 1.0},
        {"tone.mp3", with_sine({"-c:a", "libmp3lame"}), model::AssetKind::Audio, 0, 0, 1.0},
        {"tone.m4a", with_sine({"-c:a", "aac"}), model::AssetKind::Audio, 0, 0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = movie(c.name, c.args);
        ASSERT_FALSE(path.empty()) << "ffmpeg could not make the file";
        const ImportResult result = import_media(path);
        const auto* asset = std::get_if<model::Asset>(&result);
        ASSERT_NE(asset, nullptr) << failure_of(result);
        EXPECT_EQ(asset->kind, c.kind);
        EXPECT_EQ(asset->width, c.width);
        EXPECT_EQ(asset->height, c.height);
        ASSERT_TRUE(asset->duration);
        // Compressed sound is stored in whole frames of samples, so a length may differ slightly
        // from the one asked of ffmpeg.
        EXPECT_NEAR(*asset->duration, c.duration, 0.1);
        EXPECT_EQ(asset->name, path.stem().string());  // clip.final for clip.final.mp4
        EXPECT_EQ(asset->path, path.string());
        EXPECT_EQ(asset->id, 0u);
        EXPECT_FALSE(asset->embedded);
    }
}

TEST(MediaImport, FilesTheProbeCannotReadFailWithItsText) {
    const std::filesystem::path empty = movie_folder() / "empty.mp4";
    std::ofstream{empty};
    const std::filesystem::path folder = movie_folder() / "folder.mov";
    std::filesystem::create_directory(folder);
    const std::filesystem::path junk = movie_folder() / "junk.wav";
    std::ofstream(junk) << "RIFF\x10\0\0\0WAVEjunk";
    // The first two exist as regular files and fail on their content; the missing file and the
    // folder fail earlier in kind, each with a text of its own.
    const struct {
        std::filesystem::path path;
        const char* text;
    } cases[] = {
        {empty, "not a supported media format: the system cannot read this file"},
        {junk, "not a supported media format: the system cannot read this file"},
        {movie_folder() / "missing.mp4", "file error: No such file or directory"},
        {folder, "invalid request: the path is not a regular file"},
    };
    for (const auto& c : cases) EXPECT_EQ(failure_of(import_media(c.path)), c.text) << c.path;
}

// With both flags false the two track lists stay empty, which is the case expected to fail with
// "no picture or sound".
MediaProbe described(media_core::Rational duration, bool video, bool sound) {
    MediaProbe probe;
    probe.duration = duration;
    if (video) probe.video.push_back({.width = 320, .height = 240});
    if (sound) probe.audio.push_back({.channels = 2});
    return probe;
}

// What the import makes of descriptions no real file gives, and of probes that fail to
// answer in time or at all.
TEST(MediaImport, TurnsTheProbesAnswerIntoAnAssetOrAFailure) {
    const struct {
        const char* label;
        media_core::Prober probe;
        // Empty together with a null failure means the import must still succeed, only without a
        // duration: 5/0, 0/0 and -1/1 all end so, while 5/2 gives 2.5.
        std::optional<double> duration;  // of the asset, when there is one
        const char* failure;  // or the failure
    } cases[] = {
        {"video and sound",
         [](const ProbeInput&, const MediaFile&) -> Answer {
             return described({5, 2}, true, true);
         },
         2.5, nullptr},
        {"zero time scale",
         [](const ProbeInput&, const MediaFile&) -> Answer {
             return described({5, 0}, true, false);
         },
         std::nullopt, nullptr},
        {"zero over zero",
         [](const ProbeInput&, const MediaFile&) -> Answer {
             return described({0, 0}, false, true);
         },
         std::nullopt, nullptr},
        {"negative",
         [](const ProbeInput&, const MediaFile&) -> Answer {
             return described({-1, 1}, true, false);
         },
         std::nullopt, nullptr},
        {"no tracks",
         [](const ProbeInput&, const MediaFile&) -> Answer {
             return described({1, 1}, false, false);
         },
         std::nullopt, "no picture or sound"},
        {"a probe error",
         [](const ProbeInput&, const MediaFile&) -> Answer { return tl::unexpected(media_core::over_limit("x")); },
         std::nullopt, "over a limit: x"},
        {"stalls until told to stop",
         [](const ProbeInput& input, const MediaFile&) -> Answer {
             while (!input.stop->load()) std::this_thread::sleep_for(1ms);
             // The answer says cancelled, but the expected text speaks of taking too long: the
             // import's time limit decides the message, not what the probe returns after being
             // stopped.
             return tl::unexpected(MediaError::cancelled());
         },
         std::nullopt, "took too long: reading the file"},
        {"ends without answering",
         [](const ProbeInput&, const MediaFile&) -> Answer { throw std::runtime_error("lost"); }, std::nullopt,
         "decoder: the probe stopped"},
    };
    const std::filesystem::path path = movie_folder() / "described.mov";
    // The probes above never look at the content, so an empty file is enough to get an answer from
    // them.
    std::ofstream{path};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The stalling probe uses up the whole 50 ms; the others return or throw at once. A throw
        // must come back as a failure text and not escape from this call.
        const ImportResult result = import_media(path, {.wait = 50ms, .probe = c.probe});
        if (c.failure) {
            EXPECT_EQ(failure_of(result), c.failure);
            continue;
        }
        const auto* asset = std::get_if<model::Asset>(&result);
        ASSERT_NE(asset, nullptr) << failure_of(result);
        EXPECT_EQ(asset->duration, c.duration);
    }
}

// The read end of a pipe nobody writes to: a read there blocks, whatever the stop flag
// says, until the test closes the other end.
int stuck_read_end = -1;

// The import that started this probe has given up by the time the read returns, so the answer only
// lets the thread finish.
Answer stuck_in_a_read(const ProbeInput&, const MediaFile&) {
    char byte = 0;
    // Nothing is ever written, so the read returns 0, end of file, once the write end is closed.
    [[maybe_unused]] const auto n = ::read(stuck_read_end, &byte, 1);
    return tl::unexpected(MediaError::cancelled());
}

// Linux keeps one entry in this folder for each thread of the process, which also counts threads
// the test holds no handle to.
std::size_t running_threads() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST(MediaImport, ProbesStuckInAReadMakeNewImportsWaitWithTheirOwnText) {
    const std::string busy = "over a limit: too many files are still being read; try again in a moment";
    const media_core::Prober answers = [](const ProbeInput&, const MediaFile&) -> Answer {
        return described({1, 1}, true, false);
    };
    const std::filesystem::path path = movie_folder() / "stuck.mov";
    std::ofstream{path};
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    stuck_read_end = ends[0];
    // Counted before any probe gets stuck, as the level to wait for at the end.
    const std::size_t threads = running_threads();

    // Each stuck probe times out and keeps its thread, until none may start.
    int timed_out = 0;
    // Takes the first text that is not a timeout. An import that succeeded would also end the
    // loop, as "(no failure)", and then fail the comparison with busy.
    std::string refused;
    // The bound ends the test even if no import is ever refused: 64 waits of 20 ms are about 1.3
    // seconds.
    for (int i = 0; i < 64 && refused.empty(); ++i) {
        const std::string text = failure_of(import_media(path, {.wait = 20ms, .probe = stuck_in_a_read}));
        if (text == "took too long: reading the file") ++timed_out;
        else refused = text;
    }
    // At least one probe must have started and timed out, so the refusal comes from the probes
    // stuck here and not from a limit that was full beforehand.
    EXPECT_GT(timed_out, 0);
    EXPECT_EQ(refused, busy);
    // A probe that would answer at once is refused too, since the limit counts threads still
    // running and not how the new probe behaves.
    EXPECT_EQ(failure_of(import_media(path, {.wait = 1s, .probe = answers})), busy);

    ::close(ends[1]);  // the stuck reads return and their threads end
    // The threads cannot be joined from here, so their number is polled for at most 1000 times 10
    // ms, about 10 seconds. The read end is closed only afterwards, because a late thread could
    // otherwise read from a descriptor number already given to another file.
    for (int waited = 0; waited < 1000 && running_threads() > threads; ++waited) std::this_thread::sleep_for(10ms);
    ::close(ends[0]);
    // Once the stuck threads are gone the same import that was refused above succeeds, so the
    // limit recovers.
    EXPECT_TRUE(std::holds_alternative<model::Asset>(import_media(path, {.wait = 1s, .probe = answers})));
}

}  // namespace
}  // namespace importing
