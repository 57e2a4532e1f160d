// Movie export end to end: a small composition written through a preset, read back with
// ffprobe; refused and cancelled exports never touch the target.
#include "export/preset_movie.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "eval_fixtures.hpp"
#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "media-core/decode_audio.hpp"
#include "media-core/export_preset.hpp"
#include "platform/private_folder.hpp"
#include "sound_fixtures.hpp"

using platform::testing::Succeeded;
using platform::testing::text_of;

namespace exports {
namespace {

namespace fs = std::filesystem;
using Stream = std::map<std::string, std::string>;
using testing::RecordedProgress;

// The streams of a movie as ffprobe reads them, with the fields asked for.
std::vector<Stream> probe(const fs::path& movie) {
    // With -count_frames ffprobe decodes the streams to fill nb_read_frames, so the number is of
    // frames really present and not one taken from the container. The compact format without its
    // section prefix prints one line per stream, such as codec_type=video|width=32.
    const std::string command =
        "ffprobe -v error -count_frames -show_entries "
        "stream=codec_type,codec_name,width,height,r_frame_rate,nb_read_frames,channels,sample_rate,bits_per_sample"
        " -of compact=p=0 '" +
        movie.string() + "'";
    std::vector<Stream> streams;
    FILE* out = ::popen(command.c_str(), "r");
    // A pipe that cannot be opened gives an empty list, and so does a shell that finds no ffprobe,
    // since nothing is printed. Either way the tests fail at their stream count.
    if (!out) return streams;
    char line[1024];
    while (std::fgets(line, sizeof line, out)) {
        // fgets keeps the line break, which would otherwise end up in the last field's value. A
        // line without one is taken whole, because find then returns npos.
        std::istringstream fields(std::string(line).substr(0, std::string(line).find('\n')));
        Stream stream;
        for (std::string field; std::getline(fields, field, '|');) {
            // A field without "=" is skipped. Looking up a key that was not printed with at()
            // throws, which fails the test instead of comparing an empty string.
            const auto eq = field.find('=');
            if (eq != std::string::npos) stream[field.substr(0, eq)] = field.substr(eq + 1);
        }
        streams.push_back(std::move(stream));
    }
    ::pclose(out);
    return streams;
}

struct PresetMovie : ::testing::Test {
    platform::PrivateFolder folder = platform::PrivateFolder::create("export-movie").value();
    RecordedProgress progress;
    std::shared_ptr<model::Project> project = std::make_shared<model::Project>();

    // A 32 x 18 composition at 30 frames per second with a red solid and, when asked, a
    // second of stereo sound.
    void SetUp() override {
        model::Composition c = render::testing::comp(1, 32, 18);
        c.layers = {render::testing::solid_layer(1, 16, 18)};
        project->comps = {c};
        // The second of sound has opposite signs left and right, so swapped channels show up as a
        // wrong sign and a mix down to one channel would cancel to silence.
        std::vector<std::int16_t> left(48000, 3000), right(48000, -3000);
        testing::write_wav(folder / "tone.wav", 48000, {left, right});
        model::Asset sound;
        sound.id = 7;
        sound.kind = model::AssetKind::Audio;
        // The path is relative and is found through the document_folder that job() sets. Until
        // add_sound() places a layer for asset 7, no clip uses the file.
        sound.path = "tone.wav";
        project->assets = {sound};
    }

    // Call this before job(): a job holds the address of project->comps[0], and assigning a new
    // list may move or replace that composition.
    void add_sound() {
        model::Composition c = project->comps[0];
        c.layers.push_back(render::testing::layer_of(2, model::content::Audio{7, 0.0}));
        project->comps = {c};
    }

    // The range of 0.1 s is 3 frames at 30 per second. The job borrows the composition and the
    // progress recorder from the fixture, so it must not outlive the test.
    FormatExport job(const std::string& name, std::uint32_t w = 32, std::uint32_t h = 18) {
        FormatExport j;
        j.project = project;
        j.composition = &project->comps[0];
        j.document_folder = folder.path();
        j.settings.path = (folder / name).string();
        j.settings.include_sound = true;
        j.start = 0;
        j.end = 0.1;
        j.width = w;
        j.height = h;
        j.progress = &progress;
        return j;
    }

    std::vector<fs::path> entries() const {
        std::vector<fs::path> names;
        for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename());
        // A directory iterator promises no order, so the names are sorted to compare with a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The id has to name an existing preset, because the lookup's result is dereferenced directly.
const media_core::ExportPreset& preset(std::string_view id) { return *media_core::export_preset_by_id(id); }

TEST_F(PresetMovie, AnH264MovieHasItsFramesAndStereoAacSound) {
    add_sound();
    const FormatExport j = job("out.mp4");
    const auto written = write_preset_movie(j, preset("youtube_1080p"));
    ASSERT_THAT(written, Succeeded());
    EXPECT_EQ(*written, j.settings.path);
    const std::vector<Stream> streams = probe(*written);
    ASSERT_EQ(streams.size(), 2u);
    EXPECT_EQ(streams[0].at("codec_type"), "video");
    EXPECT_EQ(streams[0].at("codec_name"), "h264");
    EXPECT_EQ(streams[0].at("width"), "32");
    EXPECT_EQ(streams[0].at("height"), "18");
    EXPECT_EQ(streams[0].at("r_frame_rate"), "30/1");
    EXPECT_EQ(streams[0].at("nb_read_frames"), "3");
    EXPECT_EQ(streams[1].at("codec_type"), "audio");
    EXPECT_EQ(streams[1].at("codec_name"), "aac");
    EXPECT_EQ(streams[1].at("channels"), "2");
    EXPECT_EQ(streams[1].at("sample_rate"), "48000");
    const auto sound = media_core::decode_audio_file(*written, {});
    ASSERT_THAT(sound, Succeeded());
    ASSERT_EQ(sound->planes().size(), 2u);
    // 0.1 s at 48000 is 4800 frames. AAC codes sound in blocks of fixed length, so the decoded
    // track may be longer and the check is a lower bound.
    ASSERT_GE(sound->frame_count(), 4800u);
    // Frame 2400 is the middle of the track, away from the codec's edges. The level is about 0.092
    // and AAC is lossy, hence the 0.01 margin; a swapped channel would be off by about 0.18.
    EXPECT_NEAR(sound->planes()[0][2400], 3000 / 32768.0, 0.01) << "the left channel is the mix's left";
    EXPECT_NEAR(sound->planes()[1][2400], -3000 / 32768.0, 0.01);

    ASSERT_FALSE(progress.reports.empty());
    EXPECT_EQ(progress.reports.front(), 0) << "the sound mix begins the bar";
    EXPECT_EQ(progress.reports.back(), 1);
    EXPECT_TRUE(std::is_sorted(progress.reports.begin(), progress.reports.end()));
    // With one clip the mix reports just its opening 0, so the entry at index 1 is already the
    // writer's first.
    EXPECT_GE(progress.reports[1], 0.1) << "the writer's share starts after the mix's tenth";
}

TEST_F(PresetMovie, QuickTimePresetsCarryTheirCodecAndSound) {
    // Both presets are expected to give the same codecs, and the probe asks for no pixel format,
    // so this test does not tell the two apart by transparency.
    add_sound();
    const struct {
        const char* preset;
        const char* video;
        const char* sound;
    } cases[] = {
        {"master_prores", "prores", "pcm_s24le"},
        {"transparent_prores", "prores", "pcm_s24le"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        const auto written = write_preset_movie(job(std::string(c.preset) + ".mov"), preset(c.preset));
        ASSERT_THAT(written, Succeeded());
        const std::vector<Stream> streams = probe(*written);
        ASSERT_EQ(streams.size(), 2u);
        EXPECT_EQ(streams[0].at("codec_name"), c.video);
        EXPECT_EQ(streams[0].at("nb_read_frames"), "3");
        EXPECT_EQ(streams[1].at("codec_name"), c.sound);
        EXPECT_EQ(streams[1].at("channels"), "2");
    }
}

TEST_F(PresetMovie, WithoutSoundClipsOrWithoutAskingTheMovieHasNoSoundTrack) {
    const auto silent = write_preset_movie(job("silent.mp4"), preset("youtube_1080p"));
    ASSERT_THAT(silent, Succeeded());
    // A missing sound is a missing stream, not a silent one: sound was asked for, but no layer
    // uses the asset.
    EXPECT_EQ(probe(*silent).size(), 1u) << "sound asked for, no clips";

    add_sound();
    FormatExport unasked = job("unasked.mp4");
    // Now the clips exist and the request is off. Together the two halves show that a sound track
    // needs both.
    unasked.settings.include_sound = false;
    const auto written = write_preset_movie(unasked, preset("youtube_1080p"));
    ASSERT_THAT(written, Succeeded());
    const std::vector<Stream> streams = probe(*written);
    ASSERT_EQ(streams.size(), 1u) << "clips, sound not asked for";
    EXPECT_EQ(streams[0].at("codec_type"), "video");
}

TEST_F(PresetMovie, RefusedAndCancelledMoviesLeaveTheTargetAsItWas) {
    add_sound();
    std::ofstream(folder / "old.mp4") << "an older movie";
    // The mix of the single clip makes report 1, so a cancel after 0 reports is seen during the
    // mix, and after 2 or 3 the writer is already at work. The last case accepts two texts, since
    // the cancel may surface through either of two error paths.
    const struct {
        const char* name;
        std::uint32_t width, height;
        int cancel_after;  // reports before the job is cancelled; -1 never
        std::vector<std::string> texts;  // one of these
    } cases[] = {
        {"too wide", 10000, 1000, -1, {"invalid request: 10000 x 1000 cannot be encoded (even sizes from 16 to 8192)"}},
        {"too small", 8, 8, -1, {"invalid request: 8 x 8 cannot be encoded (even sizes from 16 to 8192)"}},
        {"during the sound mix", 32, 18, 0, {"cancelled"}},
        {"after the first frame", 32, 18, 2, {"cancelled"}},
        {"while the movie is written", 32, 18, 3, {"cancelled", "invalid request: cancelled"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // clear() also sets cancel_after back to -1, so it has to come before the case's own value
        // is set.
        progress.clear();
        progress.cancel_after = c.cancel_after;
        const auto written = write_preset_movie(job("old.mp4", c.width, c.height), preset("youtube_1080p"));
        ASSERT_FALSE(written);
        if (c.cancel_after > 0) {
            EXPECT_GT(progress.reports.size(), 1u) << "the writer had begun";
        }
        if (c.cancel_after < 0) {
            // A size that cannot be encoded is refused before the mix makes its opening report, so
            // no time goes into sound for a movie that cannot be written.
            EXPECT_TRUE(progress.reports.empty()) << "refused before the sound was mixed";
        }
        EXPECT_THAT(c.texts, ::testing::Contains(written.error().text));
        EXPECT_EQ(text_of(folder / "old.mp4"), "an older movie");
        // The whole folder is listed, so a temporary file would show up under any name. tone.wav
        // is there from SetUp.
        EXPECT_EQ(entries(), (std::vector<fs::path>{"old.mp4", "tone.wav"})) << "no temporary file is left";
    }
}

}  // namespace
}  // namespace exports
