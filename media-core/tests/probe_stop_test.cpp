/*
 * Checks that a probe can be stopped through a shared atomic flag: reads fail as cancelled once it
 * is set, and a probe that overruns its time limit gives back its thread and its file. Probe
 * functions passed to probe_file replace the real reader, either to stall or to report the thread
 * they run on. Leaks are found by counting entries under /proc/self, so the tests need Linux.
 */
#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "expected_matchers.hpp"
#include "ffmpeg/format_input.hpp"
#include "media-core/byte_source.hpp"
#include "media-core/media_file.hpp"
#include "media-core/probe.hpp"
#include "movie_maker.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

using namespace media_core;
using namespace media_core::testing;
using namespace std::chrono_literals;

TEST(ProbeStop, ReadsGiveUpOnceTheStopIsSet) {
    const std::filesystem::path path = red_h264_with_sound();
    auto file = open_media_file(path, {});
    ASSERT_THAT(file, Succeeded());
    std::atomic<bool> stop{false};
    std::vector<std::uint8_t> head(16);
    // The flag goes in by address, so setting it later reaches a source that already exists. The
    // flag must outlive the source.
    FileSource source(file->fd(), &stop);
    EXPECT_THAT(source.read_exact(0, head), Succeeded());
    EXPECT_THAT(ffmpeg::open_format_input(*file, &stop), Succeeded());

    stop = true;
    EXPECT_THAT(source.read_exact(0, head), FailsWith("cancelled"));
    EXPECT_THAT(ffmpeg::open_format_input(*file, &stop), FailsWith("cancelled"));
    EXPECT_THAT(probe_media({path, {}, file->size(), ContainerKind::Mpeg4, &stop}, *file), FailsWith("cancelled"));
}

// A flag that is never set leaves an unreadable file unsupported.
TEST(ProbeStop, AnUnsetStopLeavesOtherFailuresAlone) {
    const std::filesystem::path junk = movie_folder() / "stop_junk.bin";
    std::ofstream(junk) << std::string(600, 'x');
    auto file = open_media_file(junk, {});
    ASSERT_THAT(file, Succeeded());
    const std::atomic<bool> stop{false};
    EXPECT_THAT(ffmpeg::open_format_input(*file, &stop),
                FailsWith("not a supported media format: the system cannot read this file"));
}

// Stands for a probe whose reads stall until it is told to stop.
tl::expected<MediaProbe, MediaError> stalled(const ProbeInput& input, const MediaFile&) {
    while (!input.stop->load()) std::this_thread::sleep_for(1ms);
    // Reached only once the flag is set. The loop reads input.stop without a null check, so this
    // probe needs a caller that supplies a flag.
    return tl::unexpected(MediaError::cancelled());
}

// Counts what the folder lists at this moment. For /proc/self/fd that includes the iterator's own
// descriptor, but on each call alike, so two counts still compare.
std::size_t entries(const char* folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(ProbeStop, AProbeThatTimesOutEndsItsThreadAndClosesItsFile) {
    const std::filesystem::path path = red_h264_with_sound();
    const std::size_t threads = entries("/proc/self/task");
    const std::size_t files = entries("/proc/self/fd");
    MediaLimits quick;
    quick.probe_timeout = 20ms;
    // More than the probes allowed to run at once: none of them may keep its place.
    for (int i = 0; i < 6; ++i)
        EXPECT_THAT(probe_file(path, quick, stalled), FailsWith("took too long: reading the file"));
    // probe_file may return before the stalled thread has ended, so the counts get up to 1000
    // waits of 10 ms, about 10 s, to fall back.
    for (int waited = 0; waited < 1000 && (entries("/proc/self/task") > threads || entries("/proc/self/fd") > files);
         ++waited)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(entries("/proc/self/task"), threads);
    EXPECT_EQ(entries("/proc/self/fd"), files);
    EXPECT_THAT(probe_file(path, {}), Succeeded());
}

// Carries the name out of a lambda that captures nothing and whose result is an error.
std::string probe_thread_name;

TEST(ProbeStop, ProbesOnAThreadOfItsOwnNamedMediaProbe) {
    const auto named = [](const ProbeInput&, const MediaFile&) -> tl::expected<MediaProbe, MediaError> {
        char name[16] = {};
        pthread_getname_np(pthread_self(), name, sizeof name);
        probe_thread_name = name;
        return tl::unexpected(decode_failed("a test's probe"));
    };
    EXPECT_THAT(probe_file(red_h264_with_sound(), {}, named), FailsWith("decoder: a test's probe"));
    EXPECT_EQ(probe_thread_name, "media-probe");
}

}  // namespace
