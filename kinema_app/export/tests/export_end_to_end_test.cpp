// One small project of every layer kind that draws, exported in every format through
// export_document and read back with outside tools: ffprobe and ffmpeg for the movies,
// giflib for the GIF, PNG decoding for the picture sequence and the Lottie reader for the
// Lottie file. Each format is also cancelled halfway.
#include <gif_lib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "animation/track.hpp"
#include "expected_matchers.hpp"
#include "export/export_document.hpp"
#include "export/gif_timing.hpp"
#include "export/picture_sequence.hpp"
#include "export/png_encode.hpp"
#include "file_contents.hpp"
#include "lottie/project_reader.hpp"
#include "model/new_layer.hpp"
#include "model/scene/frame_conversion.hpp"
#include "model/ui_strings.hpp"
#include "movie_maker.hpp"
#include "png_io.hpp"
#include "render/render_session.hpp"

namespace exports {
namespace {

namespace fs = std::filesystem;
using platform::testing::FailsWith;
using platform::testing::Succeeded;

// Movie formats take even sizes from 16 to 8192, so both sides must stay even. Expected texts such
// as 64x36 and 15/1 are written out below and have to follow any change here.
constexpr std::uint32_t kWidth = 64, kHeight = 36, kFps = 15;
constexpr std::uint64_t kFrames = kFps;  // one second

// Cancelled once a report reaches `cancel_at` (never when above 1).
class Progress final : public ExportProgress {
public:
    explicit Progress(double cancel_at = 2) : cancel_at_(cancel_at) {}
    bool cancelled() const override { return reached_.load(); }
    void report(double fraction) override {
        reports.push_back(fraction);
        // Stays set once reached. The export can stop only when it next asks cancelled(), so work
        // already under way may still be finished.
        if (fraction >= cancel_at_) reached_ = true;
    }
    // Not guarded by a lock; the tests read it once the export has returned.
    std::vector<double> reports;

private:
    double cancel_at_;
    std::atomic<bool> reached_{false};  // read by the cancel test on another thread
};

// A 16 × 16 picture: red rising to the right, green downwards, opaque.
model::Asset gradient_picture(std::uint64_t id) {
    constexpr std::uint32_t side = 16;
    std::vector<std::uint8_t> rgba(side * side * 4);
    for (std::uint32_t y = 0; y < side; ++y) {
        for (std::uint32_t x = 0; x < side; ++x) {
            std::uint8_t* p = &rgba[(y * side + x) * 4];
            // With x and y at most 15, red and green run from 110 to 155, well inside a byte and
            // close to the blue of 120.
            p[0] = std::uint8_t(110 + x * 3);
            p[1] = std::uint8_t(110 + y * 3);
            p[2] = 120;
            p[3] = 255;
        }
    }
    model::Asset asset;
    asset.id = id;
    asset.name = "gradient";
    asset.width = asset.height = side;
    // Made with the encoder the picture sequence uses; value() throws if it fails, so no project
    // is built on a missing picture. The Lottie test later compares these very bytes.
    asset.embedded =
        model::Embedded{"image/png", std::make_shared<const model::Bytes>(encode_png_rgba8(side, side, rgba).value())};
    return asset;
}

model::Layer layer(std::uint64_t id, std::string name, model::Content content, double x = 0, double y = 0) {
    model::Layer l;
    l.id = id;
    l.name = std::move(name);
    l.content = std::move(content);
    l.transform = model::transform_at(x, y);
    l.out_point = 1;
    return l;
}

// Composition 1, "Trailer", 64 × 36 at 15 fps for one second, opaque throughout: a text,
// an ellipse, a picture and a turning gradient movie with its sound over a solid (the first
// layer is the bottom one). The colours stay near grey, so that the movies' halved colour
// resolution costs little at edges and what the comparisons measure is the export itself.
std::shared_ptr<const model::Project> trailer(const fs::path& movie) {
    model::TextLayer title;
    title.text = "Kw";
    title.style.family = "DejaVu Sans";
    title.style.size = 14.0;
    title.fill = model::Color{0.8, 0.8, 0.8, 1};
    const model::Group dot{
        "dot",
        {{model::shape::Ellipse{model::Vec2{0, 0}, model::Vec2{12, 12}}},
         {model::FillItem{model::SolidPaint{model::Color{0.6, 0.58, 0.55, 1}}, 1.0, model::FillRule::NonZero}}}};
    // One asset serves two layers: Audio{2} and Video{2} both name this id, so the movie's sound
    // comes from a layer of its own.
    model::Asset clip;
    clip.id = 2;
    clip.name = "pattern";
    clip.kind = model::AssetKind::Video;
    // Has to be absolute: the exports run without a document folder, and a relative path would
    // then yield no sound.
    clip.path = movie.string();
    clip.width = 32;
    clip.height = 18;
    clip.duration = 1;

    // The dot crosses the frame, so that a frame written at the wrong time shows.
    model::Layer rolling = layer(5, "Dot", model::content::Shape{{{dot}}});
    // From x = 30 to 58 in one second is 28 pixels, nearly 1.9 a frame at 15 fps, so being one
    // frame off shifts the dot measurably. The linear step keeps that pace even.
    rolling.transform.position.value =
        model::AnimVec3(animation::track_from_keys(
                            std::vector{animation::key_at(0.0, model::Vec3{30, 28, 0}, animation::Interp::Linear),
                                        animation::key_at(1.0, model::Vec3{58, 28, 0}, animation::Interp::Linear)})
                            .value());

    model::Composition c;
    c.id = 1;
    c.name = "Trailer";
    c.width = kWidth;
    c.height = kHeight;
    c.rate = {kFps, 1};
    c.duration = 1;
    c.layers = {
        layer(1, "Ground", model::content::Solid{kWidth, kHeight, model::Color{0.3, 0.3, 0.3, 1}}),
        layer(2, "Pattern sound", model::content::Audio{2}),
        layer(3, "Pattern", model::content::Video{2}, 28, 2),
        layer(4, "Picture", model::content::Image{1}, 4, 2),
        rolling,
        layer(6, "Title", title, 4, 33),
    };
    // The picture comes first among the assets and the composition is the only one; the Lottie
    // test relies on both places.
    auto project = std::make_shared<model::Project>();
    project->comps = {c};
    project->assets = {gradient_picture(1), clip};
    return project;
}

// The output of a shell command, or nothing when it fails.
std::optional<std::string> command_output(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // A command that printed something and then failed still gives nothing, as partial output
    // could pass for an answer.
    return ::pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

// ffprobe's answer about a file's container and streams, by ffprobe's own flat names:
// "format.tags.major_brand", "streams.stream.0.codec_name" and so on.
std::map<std::string, std::string> probe(const fs::path& file) {
    // -count_frames makes ffprobe decode the streams, so nb_read_frames is the number of frames
    // really read, not what a header says.
    const auto out = command_output(
        "ffprobe -v error -count_frames -show_entries stream=codec_type,codec_name,profile,width,height,"
        "r_frame_rate,nb_read_frames,channels:format_tags=major_brand -of flat '" +
        file.string() + "'");
    std::map<std::string, std::string> fields;
    if (!out) return fields;
    std::istringstream lines(*out);
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string value = line.substr(eq + 1);
        // Flat output quotes texts but not numbers: codec_name="h264" gives h264, and width=64
        // stays 64.
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        fields[line.substr(0, eq)] = value;
    }
    return fields;
}

// The fields of the first stream of `kind` ("video", "audio") in a probe, by their short names.
std::map<std::string, std::string> stream_of(const std::map<std::string, std::string>& probed,
                                             const std::string& kind) {
    // Stream indexes run without gaps, so the first one lacking a codec_type is past the last
    // stream; the loop ends there with an empty map when no stream is of the kind.
    for (int i = 0;; ++i) {
        const std::string prefix = "streams.stream." + std::to_string(i) + ".";
        const auto type = probed.find(prefix + "codec_type");
        if (type == probed.end()) return {};
        if (type->second != kind) continue;
        std::map<std::string, std::string> fields;
        for (const auto& [key, value] : probed) {
            if (key.starts_with(prefix)) fields[key.substr(prefix.size())] = value;
        }
        return fields;
    }
}

// The largest magnitude of each of two channels of 16-bit samples.
std::array<int, 2> loudest_samples(const std::vector<std::uint8_t>& pcm) {
    std::array<int, 2> loudest{0, 0};
    // Each sample is two bytes, low byte first: 0x00 0x80 is 0x8000, which is -32768. Samples
    // alternate between the sides, so bytes 0 and 1 go to the first and 2 and 3 to the second. An
    // odd byte at the end is ignored.
    for (std::size_t i = 0; i + 1 < pcm.size(); i += 2) {
        const int sample = std::int16_t(std::uint16_t(pcm[i] | pcm[i + 1] << 8));
        int& side = loudest[i / 2 % 2];
        side = std::max(side, std::abs(sample));
    }
    return loudest;
}

// A file's sound as stereo 16-bit samples, decoded through `scratch`.
std::vector<std::uint8_t> decoded_sound(const fs::path& file, const fs::path& scratch) {
    if (!media_core::testing::run_ffmpeg({"-i", file.string(), "-vn", "-f", "s16le", "-ac", "2"}, scratch)) return {};
    auto pcm = platform::testing::read_file(scratch);
    fs::remove(scratch);
    return pcm;
}

// Our own frames of the project at `fps`, as straight 8-bit RGBA.
std::vector<std::vector<std::uint8_t>> reference_frames(std::shared_ptr<const model::Project> project,
                                                        std::uint64_t count, double fps) {
    // Drawn through the render session directly, without the exporters, so these frames serve as
    // the measure for the formats. No document folder is given, just as in run.
    render::RenderSession session = render::open_render_session(project, 1, std::nullopt, kWidth, kHeight, {});
    std::vector<std::vector<std::uint8_t>> frames;
    for (std::uint64_t i = 0; i < count; ++i) {
        auto frame = render::render_offscreen_frame(session, double(i) / fps);
        EXPECT_THAT(frame, Succeeded()) << "frame " << i;
        // An empty frame keeps the place of a failed one, so index i still means time i / fps;
        // psnr gives 0 for it.
        frames.push_back(frame ? model::scene::frame_to_rgba8(*frame) : std::vector<std::uint8_t>{});
    }
    return frames;
}

// Peak signal to noise over red, green and blue, in dB; infinite for equal pictures.
double psnr(const std::vector<std::uint8_t>& a, const std::uint8_t* b, std::size_t bytes) {
    if (a.size() != bytes) return 0;
    double squares = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        // Every fourth byte is alpha. The GIF comparison leaves it 0, so counting it would spoil
        // the result.
        if (i % 4 == 3) continue;
        const double d = double(a[i]) - double(b[i]);
        squares += d * d;
    }
    // Three of four bytes were summed. With every colour value off by 1 the mean is 1, or about
    // 48.1 dB; off by 2 it is 4, or about 42.1 dB.
    const double mse = squares / double(bytes / 4 * 3);
    return mse == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse);
}

// The source movie, the project and its reference frames are made once and shared by the tests,
// which only read them; each test gets an output folder of its own.
class ExportEndToEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        inputs_ = new platform::PrivateFolder(media_core::testing::temporary_folder());
        const fs::path movie = inputs_->path() / "pattern.mp4";
        // A failed assertion returns from here and leaves frames_ null, which SetUp then reports
        // for each test. frames_ is set last, so when it is not null the rest was made too.
        ASSERT_TRUE(media_core::testing::run_ffmpeg(
            {"-f", "lavfi", "-i", "gradients=s=32x18:r=15:d=1:c0=0x8a9098:c1=0x988f88:speed=0.2", "-f", "lavfi", "-i",
             "sine=f=440:d=1", "-ac", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest"},
            movie))
            << "ffmpeg could not make the movie";
        source_loudest_ = loudest_samples(decoded_sound(movie, inputs_->path() / "sound.s16"));
        // The later check compares peaks with this source, so a silent source would let a silent
        // export pass.
        ASSERT_GT(source_loudest_[1], 1000) << "a tone on both sides";
        project_ = new std::shared_ptr<const model::Project>(trailer(movie));
        frames_ = new std::vector<std::vector<std::uint8_t>>(reference_frames(*project_, kFrames, kFps));
    }
    static void TearDownTestSuite() {
        delete frames_;
        delete project_;
        delete inputs_;
    }

    // A fatal failure here keeps the test body from running, so the tests may dereference frames_
    // and project_ without a check.
    void SetUp() override {
        ASSERT_NE(frames_, nullptr) << "the project could not be made";
        output_ = std::make_unique<platform::PrivateFolder>(media_core::testing::temporary_folder());
    }

    ExportResult run(ExportFormat format, const std::string& name, Progress& progress) {
        ExportSettings settings;
        settings.path = (output_->path() / name).string();
        settings.composition = 1;
        settings.include_sound = true;
        settings.format = format;
        return export_document(*project_, std::nullopt, settings, progress);
    }

    std::vector<std::string> outputs() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(output_->path())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    static inline platform::PrivateFolder* inputs_ = nullptr;
    static inline std::array<int, 2> source_loudest_{};
    static inline std::shared_ptr<const model::Project>* project_ = nullptr;
    static inline std::vector<std::vector<std::uint8_t>>* frames_ = nullptr;
    std::unique_ptr<platform::PrivateFolder> output_;
};

TEST_F(ExportEndToEnd, OurFramesShowEveryLayer) {
    // The checks below compare against these frames; a frame of the ground alone would
    // prove nothing.
    const std::vector<std::uint8_t>& first = frames_->front();
    ASSERT_EQ(first.size(), std::size_t(kWidth) * kHeight * 4);
    const auto at = [&](std::uint32_t x, std::uint32_t y) {
        const std::uint8_t* p = &first[(y * kWidth + x) * 4];
        return std::vector<std::uint8_t>(p, p + 4);
    };
    // 0, 35 is the bottom left pixel, which stands for the bare ground. Each point compared with
    // it is meant to lie on one layer; the dot's is its centre at time 0.
    EXPECT_NE(at(30, 28), at(0, 35)) << "the dot";
    EXPECT_NE(at(8, 6), at(0, 35)) << "the picture";
    EXPECT_NE(at(40, 10), at(0, 35)) << "the movie";
    EXPECT_NE(at(6, 28), at(0, 35)) << "the text";
    EXPECT_NE(frames_->front(), frames_->back()) << "the dot and the movie move";
}

struct MovieCase {
    ExportFormat format;
    const char* name;
    const char* codec;
    const char* profile;  // empty: not checked
    const char* brand;  // the container's major brand
    const char* sound;
    // The worst frame has to be better than this many dB, so a single bad frame fails the format.
    double least_psnr;
};

// What the movie writer answers on a system without an encoder for the format: HEVC with
// transparency needs one that few systems have.
constexpr std::string_view kNoCodec = "the operating system has no codec for this";

// A floor of 55 dB allows a root mean square error of about 0.45 steps of 255, one of 37 dB about
// 3.6. Brands are four characters long, so qt is padded with two spaces.
const MovieCase kMovies[] = {
    {ExportFormat::H264, "h264.mp4", "h264", "", "isom", "aac", 40},
    {ExportFormat::Hevc, "hevc.mp4", "hevc", "", "isom", "aac", 40},
    {ExportFormat::ProRes, "prores.mov", "prores", "Standard", "qt  ", "pcm_s24le", 37},
    {ExportFormat::ProRes4444, "prores4444.mov", "prores", "4444", "qt  ", "pcm_s24le", 55},
    {ExportFormat::HevcAlpha, "hevc_alpha.mov", "hevc", "", "qt  ", "aac", 38},
};

TEST_F(ExportEndToEnd, MoviesCarryTheirCodecSizeRateFramesAndStereoSound) {
    for (const MovieCase& c : kMovies) {
        SCOPED_TRACE(c.name);
        Progress progress;
        const ExportResult written = run(c.format, c.name, progress);
        // Only this one answer excuses a format; another error fails the assertion below. Even
        // then nothing may be left in the folder.
        if (!written && written.error().text.starts_with(kNoCodec)) {
            RecordProperty(std::string(c.name) + "_least_psnr_db", "no encoder");
            EXPECT_THAT(outputs(), ::testing::IsEmpty());
            continue;
        }
        ASSERT_THAT(written, Succeeded());
        const fs::path movie = *written;

        const auto probed = probe(movie);
        // Not const, because operator[] is used: a field ffprobe did not give reads as empty text
        // and fails its comparison.
        auto video = stream_of(probed, "video");
        EXPECT_EQ(video["codec_name"], c.codec);
        if (*c.profile) {
            EXPECT_EQ(video["profile"], c.profile);
        }
        EXPECT_EQ(video["width"] + "x" + video["height"], "64x36");
        EXPECT_EQ(video["r_frame_rate"], "15/1");
        EXPECT_EQ(video["nb_read_frames"], std::to_string(kFrames));
        auto sound = stream_of(probed, "audio");
        EXPECT_EQ(sound["codec_name"], c.sound);
        EXPECT_EQ(sound["channels"], "2");
        EXPECT_EQ(probed.count("format.tags.major_brand") ? probed.at("format.tags.major_brand") : "", c.brand);

        // The pictures and the sound decoded in one run.
        const fs::path raw = output_->path() / "frames.rgba", pcm = output_->path() / "sound.s16";
        // raw is an output of its own in the middle of the arguments and pcm is the last one; -an
        // and -vn each apply to the output that follows them.
        ASSERT_TRUE(media_core::testing::run_ffmpeg({"-i", movie.string(), "-an", "-f", "rawvideo", "-pix_fmt", "rgba",
                                                     raw.string(), "-vn", "-f", "s16le", "-ac", "2"},
                                                    pcm));
        const std::vector<std::uint8_t> decoded = platform::testing::read_file(raw);
        const std::size_t frame_bytes = std::size_t(kWidth) * kHeight * 4;
        ASSERT_EQ(decoded.size(), frame_bytes * kFrames);
        double least = INFINITY;
        // The minimum, not the mean: one misplaced frame among 15 could hide in an average.
        for (std::uint64_t i = 0; i < kFrames; ++i) {
            least = std::min(least, psnr((*frames_)[i], &decoded[i * frame_bytes], frame_bytes));
        }
        EXPECT_GT(least, c.least_psnr) << "the worst frame";
        RecordProperty(std::string(c.name) + "_least_psnr_db", std::to_string(least));

        // The tone plays on both sides at the level of the source.
        const auto loudest = loudest_samples(platform::testing::read_file(pcm));
        // A tenth either way leaves room for lossy sound: a source peak of 4000 accepts 3600 to
        // 4400. A side gone silent or doubled falls outside.
        EXPECT_NEAR(loudest[0], source_loudest_[0], source_loudest_[0] / 10);
        EXPECT_NEAR(loudest[1], source_loudest_[1], source_loudest_[1] / 10);
        // The helper files go first, or the listing below would show them as leftovers.
        fs::remove(raw);
        fs::remove(pcm);
        EXPECT_EQ(outputs(), std::vector<std::string>{c.name}) << "no temporary file is left";
        // The writer's final 1 becomes 0.1 + 0.9, which is exactly 1.0 in doubles, so an exact
        // comparison holds.
        EXPECT_EQ(progress.reports.back(), 1.0);
        fs::remove(movie);
    }
}

struct GifClose {
    // Lets unique_ptr close the file even when a failed assertion leaves the test early; the
    // result of closing is not used.
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The loop extension is two blocks in a row: the 11-byte name, then 3 bytes of data, a 1 and a
// 16-bit count with its low byte first. A count of 0 means without end; 1, 5, 0 would be a finite
// count and give false.
bool loops_forever(const SavedImage& first) {
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& name = first.ExtensionBlocks[i];
        const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
        // The length is compared before the bytes, so memcmp never reads past a shorter name.
        if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
            std::memcmp(name.Bytes, "NETSCAPE2.0", 11) == 0) {
            return data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 && data.Bytes[2] == 0;
        }
    }
    return false;
}

TEST_F(ExportEndToEnd, TheGifLoopsForeverWithOurFramesInItsPalettes) {
    Progress progress;
    const ExportResult written = run(ExportFormat::Gif, "trailer.gif", progress);
    ASSERT_THAT(written, Succeeded());
    int error = 0;
    std::unique_ptr<GifFileType, GifClose> gif(DGifOpenFileName(written->c_str(), &error));
    ASSERT_NE(gif, nullptr) << GifErrorString(error);
    // Opening reads only the start of the file; the images and their extension blocks are there
    // after this call.
    ASSERT_EQ(DGifSlurp(gif.get()), GIF_OK) << GifErrorString(gif->Error);
    EXPECT_EQ(std::pair(gif->SWidth, gif->SHeight), std::pair(int(kWidth), int(kHeight)));
    // The default GIF rate is the composition's here, so its frames are ours.
    ASSERT_EQ(std::uint64_t(gif->ImageCount), gif_frame_count(15, 0, 1));
    // Equal counts let GIF frame i be compared with reference frame i.
    ASSERT_EQ(std::uint64_t(gif->ImageCount), kFrames);
    EXPECT_TRUE(loops_forever(gif->SavedImages[0]));

    const std::size_t frame_bytes = std::size_t(kWidth) * kHeight * 4;
    double least = INFINITY;
    for (int i = 0; i < gif->ImageCount; ++i) {
        SCOPED_TRACE(i);
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, gif_frame_delay(15));
        const SavedImage& image = gif->SavedImages[i];
        // Frames cropped to what changed would need placing before a comparison; whole ones can be
        // read from index 0.
        ASSERT_EQ(image.ImageDesc.Width * image.ImageDesc.Height, int(kWidth * kHeight)) << "whole frames";
        // A frame's own palette goes before the file's shared one; having neither is a failure.
        const ColorMapObject* palette = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        ASSERT_NE(palette, nullptr);
        std::vector<std::uint8_t> rgba(frame_bytes);
        for (std::size_t p = 0; p < std::size_t(kWidth) * kHeight; ++p) {
            const int index = image.RasterBits[p];
            ASSERT_LT(index, palette->ColorCount);
            const GifColorType colour = palette->Colors[index];
            rgba[p * 4] = colour.Red;
            rgba[p * 4 + 1] = colour.Green;
            rgba[p * 4 + 2] = colour.Blue;
        }
        least = std::min(least, psnr((*frames_)[std::size_t(i)], rgba.data(), frame_bytes));
    }
    EXPECT_GT(least, 42) << "the worst frame";
    RecordProperty("gif_least_psnr_db", std::to_string(least));
    EXPECT_EQ(outputs(), std::vector<std::string>{"trailer.gif"});
}

// PNG loses nothing and the exporter draws at the same times, so the pixels must be equal byte for
// byte, alpha included. Files are numbered from 1 while frames count from 0.
TEST_F(ExportEndToEnd, ThePicturesOfTheSequenceAreOurFrames) {
    Progress progress;
    const ExportResult written = run(ExportFormat::PngSequence, "pictures", progress);
    ASSERT_THAT(written, Succeeded());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(*written)) names.push_back(e.path().filename());
    EXPECT_EQ(names.size(), kFrames);
    for (std::uint64_t i = 0; i < kFrames; ++i) {
        SCOPED_TRACE(i);
        const auto picture =
            raster_core::testing::read_png_file(fs::path(*written) / picture_file_name("Trailer", i + 1));
        ASSERT_TRUE(picture);
        EXPECT_EQ(std::pair(picture->width, picture->height), std::pair(kWidth, kHeight));
        EXPECT_EQ(picture->pixels, (*frames_)[i]);
    }
}

TEST_F(ExportEndToEnd, TheLottieFileReadsBackToTheLayersItCarries) {
    Progress progress;
    const ExportResult written = run(ExportFormat::Lottie, "trailer.json", progress);
    ASSERT_THAT(written, Succeeded());
    const auto read = lottie::read_lottie_project(platform::testing::text_of(*written), output_->path().string());
    ASSERT_THAT(read, Succeeded());
    ASSERT_EQ(read->project.comps.size(), 1u);
    const model::Composition& back = read->project.comps[0];
    EXPECT_EQ(std::pair(back.width, back.height), std::pair(kWidth, kHeight));
    EXPECT_EQ(back.rate, (model::Rate{kFps, 1}));
    EXPECT_DOUBLE_EQ(back.duration, 1);

    // Text, movie and sound layers have no Lottie form and are left out.
    const model::Composition& original = (*project_)->comps[0];
    std::vector<std::string> names;
    for (const model::Layer& l : back.layers) {
        names.push_back(l.name);
        // Looked up by name, since some layers are dropped and positions no longer line up. The
        // names in the project are all different.
        const auto before = std::find_if(original.layers.begin(), original.layers.end(),
                                         [&](const model::Layer& o) { return o.name == l.name; });
        ASSERT_NE(before, original.layers.end()) << l.name;
        EXPECT_EQ(model::content_kind(l.content), model::content_kind(before->content)) << l.name;
        EXPECT_DOUBLE_EQ(l.in_point, before->in_point) << l.name;
        EXPECT_DOUBLE_EQ(l.out_point, before->out_point) << l.name;
        EXPECT_DOUBLE_EQ(l.start, before->start) << l.name;
    }
    // Also fixes the order: the layers that are left keep their places from bottom to top.
    EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Picture", "Dot"}));
    ASSERT_EQ(read->project.assets.size(), 1u);
    ASSERT_TRUE(read->project.assets[0].embedded);
    // The embedded file's bytes must come back as they were, not as a picture encoded anew.
    EXPECT_EQ(*read->project.assets[0].embedded->data, *(*project_)->assets[0].embedded->data);
    EXPECT_EQ(outputs(), std::vector<std::string>{"trailer.json"});
}

TEST_F(ExportEndToEnd, CancellingHalfwayLeavesNothingBehind) {
    // Lottie and the picture sequence are absent, as they behave differently on a cancel and have
    // tests of their own.
    const struct {
        ExportFormat format;
        const char* name;
        std::string_view text;
    } cases[] = {
        {ExportFormat::H264, "h264.mp4", "cancelled"},
        {ExportFormat::Hevc, "hevc.mp4", "cancelled"},
        {ExportFormat::ProRes, "prores.mov", "cancelled"},
        {ExportFormat::ProRes4444, "prores4444.mov", "cancelled"},
        {ExportFormat::HevcAlpha, "hevc_alpha.mov", "cancelled"},
        {ExportFormat::Gif, "trailer.gif", model::ui_strings().text(model::UiRow::ExportCancelled)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Progress progress(0.5);
        const ExportResult result = run(c.format, c.name, progress);
        ASSERT_FALSE(result);
        // A format without an encoder fails for that reason instead, and then only the empty
        // folder is checked.
        if (!result.error().text.starts_with(kNoCodec)) {
            EXPECT_THAT(result.error().text, ::testing::HasSubstr(std::string(c.text)));
            ASSERT_FALSE(progress.reports.empty());
            // The last report stays below 1, so the export stopped on the way and not at the end.
            EXPECT_LT(progress.reports.back(), 1.0);
        }
        EXPECT_THAT(outputs(), ::testing::IsEmpty()) << "neither the target nor a temporary file";
    }
}

// A report of i/15 first reaches 0.5 at 8/15, after the eighth picture is stored, and the ninth
// round sees the cancel. Eight pictures stay, which is at least 7 and below 15.
TEST_F(ExportEndToEnd, ACancelledSequenceKeepsItsPicturesAndNothingElse) {
    Progress progress(0.5);
    EXPECT_THAT(run(ExportFormat::PngSequence, "pictures", progress),
                FailsWith(std::string(model::ui_strings().text(model::UiRow::ExportCancelled))));
    const fs::path folder = output_->path() / "pictures";
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    std::vector<std::string> kept;
    // Built from the number of files found: a gap, a stray file or a temporary one makes the lists
    // differ.
    for (std::uint64_t i = 1; i <= names.size(); ++i) kept.push_back(picture_file_name("Trailer", i));
    EXPECT_EQ(names, kept) << "numbered pictures only";
    EXPECT_GE(names.size(), kFrames / 2);
    EXPECT_LT(names.size(), kFrames);
}

TEST_F(ExportEndToEnd, TheLottieFileIsWrittenInOneStepThatAHalfwayCancelCannotSplit) {
    // Its only report is the end, so there is no halfway to cancel at.
    Progress progress(0.5);
    ASSERT_THAT(run(ExportFormat::Lottie, "trailer.json", progress), Succeeded());
    // The single 1.0 sets the cancel too late: the export still succeeds with its file in place.
    EXPECT_EQ(progress.reports, std::vector<double>{1.0});
    EXPECT_EQ(outputs(), std::vector<std::string>{"trailer.json"});
}

}  // namespace
}  // namespace exports
