/*
 * Makes small real movies with ffmpeg, opens them through MediaLoader and checks the decoded
 * pictures. open() turns a movie's path into an asset and a loader rooted in its folder, and
 * frame_at() on the returned source gives pictures in linear, premultiplied RGBA floats. The tests
 * compare colours with tolerances, as most of the codecs are lossy, and compare picture ids to
 * tell whether two requests found the same frame. They also cover size limits and assets that give
 * no source at all.
 */
#include <gtest/gtest.h>

#include "media-core/media_loader.hpp"
#include "movie_maker.hpp"

namespace {

using namespace media_core;
using namespace media_core::testing;

std::shared_ptr<VideoSource> open(const std::filesystem::path& path, std::optional<double> duration = 1.0) {
    // This check doesn't stop the helper. A movie that couldn't be made is reported here, and the
    // caller's ASSERT_TRUE on the source ends the test.
    EXPECT_FALSE(path.empty()) << "the test movie could not be made";
    model::Asset asset;
    asset.path = path.filename().string();
    asset.duration = duration;
    // The asset says 64 × 64 for every movie opened here, whatever its real size. Pictures still
    // come out at the size of the decoded frame, as the 48 and 320 pixel checks below show.
    asset.width = 64;
    asset.height = 64;
    return MediaLoader(path.parent_path(), {}).open_video_asset(asset);
}

// The linear colour of the middle pixel.
std::array<float, 3> middle(const FramePicture& picture) {
    const pictures::FloatImage& image = *picture.buffer;
    // Row times width plus column, times four channels: in a 64 × 64 picture (32 × 64 + 32) × 4 =
    // 8320. The picture must have four channels.
    const float* p = image.samples.data() + ((image.height / 2) * image.width + image.width / 2) * 4;
    return {p[0], p[1], p[2]};
}

TEST(MovieFrames, ReadsH264FramesForward) {
    const auto video = open(red_h264_with_sound());
    ASSERT_TRUE(video);
    const auto first = video->frame_at(0.0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->buffer->width, 64u);
    EXPECT_EQ(first->buffer->channels, 4u);
    const auto [r, g, b] = middle(*first);
    EXPECT_GT(r, 0.9f);
    EXPECT_LT(g, 0.02f);
    EXPECT_LT(b, 0.02f);
    EXPECT_EQ(first->buffer->samples[3], 1.0f);
    for (int i = 1; i < 30; ++i) EXPECT_TRUE(video->frame_at(i / 30.0)) << i;
    EXPECT_FALSE(video->frame_at(1.0));  // the asset's duration
    // Back to the start: a seek, and the same picture again.
    const auto again = video->frame_at(0.01);
    ASSERT_TRUE(again);
    // The id belongs to the frame and not to the request, so decoding the frame again after a seek
    // gives the same one.
    EXPECT_EQ(again->id, first->id);
}

TEST(MovieFrames, SeekingFindsTheFrameThatReadingForwardFinds) {
    // The test pattern changes from frame to frame, so a wrong frame gets another id. Key frames
    // are at most 12 apart, so most frames can be decoded only by starting at an earlier one.
    const auto path = movie("moving.mp4", {"-f", "lavfi", "-i", "testsrc=s=96x64:r=30:d=2", "-c:v", "libx264",
                                           "-pix_fmt", "yuv420p", "-g", "12"});
    const auto forward = open(path, 2.0);
    const auto seeking = open(path, 2.0);
    ASSERT_TRUE(forward && seeking);
    std::optional<FramePicture> at_half;
    for (int i = 0; i <= 40; ++i) {
        const auto frame = forward->frame_at(i / 30.0);
        ASSERT_TRUE(frame) << i;
        if (i == 25) at_half = frame;
    }
    const auto sought = seeking->frame_at(25 / 30.0);
    ASSERT_TRUE(sought);
    // One source read frames 0 to 40 in turn and the other jumped straight to frame 25. Equal ids
    // across two separately opened sources mean both arrived at the same picture.
    EXPECT_EQ(sought->id, at_half->id);
    // Guards the comparison above: if all ids were equal, it would prove nothing.
    EXPECT_NE(seeking->frame_at(26 / 30.0)->id, at_half->id);
    EXPECT_EQ(seeking->frame_at(1.0 / 30)->id, forward->frame_at(1.0 / 30)->id);  // back, past a key frame
}

TEST(MovieFrames, ProResAndMjpegFrames) {
    const auto prores = open(movie("blue_prores.mov", {"-f", "lavfi", "-i", "color=c=blue:s=64x64:r=24:d=1", "-c:v",
                                                       "prores_ks", "-profile:v", "2"}));
    ASSERT_TRUE(prores);
    const auto frame = prores->frame_at(0.5);
    ASSERT_TRUE(frame);
    const auto [r, g, b] = middle(*frame);
    EXPECT_LT(r, 0.02f);
    EXPECT_LT(g, 0.02f);
    EXPECT_GT(b, 0.9f);

    const auto mjpeg = open(movie(
        "green_mjpeg.mov", {"-f", "lavfi", "-i", "color=c=0x00FF00:s=64x48:r=30:d=1", "-c:v", "mjpeg", "-q:v", "2"}));
    ASSERT_TRUE(mjpeg);
    const auto green = mjpeg->frame_at(0.9);
    ASSERT_TRUE(green);
    EXPECT_EQ(green->buffer->height, 48u);
    EXPECT_GT(middle(*green)[1], 0.9f);

    const auto hevc = open(movie("white_hevc.mp4", {"-f", "lavfi", "-i", "color=c=white:s=320x240:r=25:d=1", "-c:v",
                                                    "libx265", "-tag:v", "hvc1", "-x265-params", "log-level=none"}));
    ASSERT_TRUE(hevc);
    const auto white = hevc->frame_at(0.5);
    ASSERT_TRUE(white);
    EXPECT_EQ(white->buffer->width, 320u);
    EXPECT_GT(middle(*white)[0], 0.95f);
    EXPECT_GT(middle(*white)[2], 0.95f);
}

// Movies with alpha come from the decoder straight; frames hold premultiplied colour.
TEST(MovieFrames, HalfTransparentFramesArePremultiplied) {
    // PNG keeps the alpha channel and exact values, so the expected numbers can be worked out by
    // hand.
    const auto png = open(movie("half_red_png.mov", {"-f", "lavfi", "-i", "color=c=0x640000:s=64x64:r=24:d=1", "-vf",
                                                     "format=rgba,colorchannelmixer=aa=0.5", "-c:v", "png"}));
    ASSERT_TRUE(png);
    const auto frame = png->frame_at(0.5);
    ASSERT_TRUE(frame);
    const float* p = frame->buffer->samples.data() + (32 * 64 + 32) * 4;
    // An alpha of 0.5 is stored as 128 of 255, or 0.502, hence the tolerance. The red expected
    // below is 0.127 × 0.502 = 0.064; straight colour would leave 0.127 and fail.
    EXPECT_NEAR(p[3], 0.5f, 0.01f);
    // Red 100 of 255 decodes to 0.127, at half alpha.
    EXPECT_NEAR(p[0], 0.127f * 0.502f, 0.006f);
    EXPECT_LT(p[1], 0.01f);
}

TEST(MovieFrames, AFirstFrameAtHalfASecondShowsFromZero) {
    // The movie runs from 0.5 to 1.5 s. The asset has no duration here, because the default of 1.0
    // s would cut off the request at 1.45 s.
    const auto late = open(movie("late.mp4", {"-f", "lavfi", "-i", "color=c=red:s=64x64:r=30:d=1", "-c:v", "libx264",
                                              "-pix_fmt", "yuv420p", "-output_ts_offset", "0.5"}),
                           std::nullopt);
    ASSERT_TRUE(late);
    const auto early = late->frame_at(0.2);
    ASSERT_TRUE(early);
    EXPECT_GT(middle(*early)[0], 0.9f);
    EXPECT_TRUE(late->frame_at(1.45));
    EXPECT_FALSE(late->frame_at(1.6));  // past the last frame
}

// A PNG track that says 64 × 64: its first frame is, its second (at 1 s) is `wide` × 16.
std::filesystem::path widening_png(int wide) {
    const std::string name = "widening_" + std::to_string(wide);
    // Both stills must exist before the last call, which reads them by the pattern _%d. Their
    // results are ignored, as the caller checks the final path.
    movie(name + "_1.png", {"-f", "lavfi", "-i", "color=c=red:s=64x64", "-frames:v", "1"});
    const std::string scale = "scale=" + std::to_string(wide) + ":16";
    movie(name + "_2.png", {"-f", "lavfi", "-i", "color=c=red:s=16384x16", "-vf", scale, "-frames:v", "1"});
    const std::string frames = (movie_folder() / (name + "_%d.png")).string();
    // Copying keeps each PNG packet as it is, so the second frame can differ in size from what the
    // track says. At one frame per second it shows from 1 s on.
    return movie(name + ".mov", {"-framerate", "1", "-i", frames, "-c", "copy"});
}

TEST(MovieFrames, FramesLargerThanTheLimitsAreRefused) {
    for (const int wide : {16384, 16385}) {
        const std::filesystem::path path = widening_png(wide);
        ASSERT_FALSE(path.empty());
        model::Asset asset;
        asset.path = path.filename().string();
        asset.duration = 2.0;
        asset.width = asset.height = 64;
        const auto video = MediaLoader(path.parent_path(), {}).open_video_asset(asset);
        // Both movies open, because the track itself claims an allowed 64 × 64. The limit has to
        // be applied again to each decoded frame: 16384 wide passes, 16385 gives no picture.
        ASSERT_TRUE(video) << wide;
        EXPECT_TRUE(video->frame_at(0.5)) << wide;
        const auto late = video->frame_at(1.5);
        ASSERT_EQ(late.has_value(), wide == 16384);
        if (late) {
            EXPECT_EQ(late->buffer->width, 16384u);
        }
    }
}

TEST(MovieFrames, NoFrameSource) {
    model::Asset embedded;
    embedded.embedded = model::Embedded{"video/mp4"};
    const MediaLoader loader(movie_folder(), {});
    EXPECT_FALSE(loader.open_video_asset(embedded));

    model::Asset sound;
    sound.path = movie("sound_only.m4a", {"-f", "lavfi", "-i", "sine=d=1", "-c:a", "aac"}).string();
    EXPECT_FALSE(loader.open_video_asset(sound));

    model::Asset device;
    // A device that can be read without end is no movie file and must be refused.
    device.path = "/dev/zero";
    EXPECT_FALSE(loader.open_video_asset(device));

    for (const int side : {16384, 16385}) {
        model::Asset wide;
        const std::string scale = "scale=" + std::to_string(side) + ":16";
        wide.path = movie("wide_" + std::to_string(side) + ".mov",
                          {"-f", "lavfi", "-i", "color=s=16384x16:d=0.1", "-vf", scale, "-c:v", "png"})
                        .string();
        // Here the track states its real width, so the limit of 16384 already applies on opening
        // and 16385 gives a null source.
        EXPECT_EQ(loader.open_video_asset(wide) != nullptr, side == 16384) << side;
    }
}

}  // namespace
