/*
 * Checks the bytes that the content library hands out against what the program expects of them.
 * One table of samples drives most tests: each id is looked up, and its package is opened with the
 * project reader, taken apart as a zip archive, or compared with the source document in the tree.
 * The pictures of samples and guides are measured through their JPEG facts. The last test covers
 * ids that must give nothing. The source comparison reads the tree at run time, so those tests
 * need the sources in place as well as the built library.
 */
#include "content/content_files.hpp"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/package_stamp.hpp"
#include "document/json_bytes.hpp"
#include "document/package_reader.hpp"
#include "expected_matchers.hpp"
#include "jpeg_facts.hpp"
#include "model/content.hpp"
#include "pictures/picture_size.hpp"
#include "platform/json.hpp"
#include "zip_entries.hpp"

namespace {

using content::kStamp;
using content::testing::jpeg_facts;
using content::testing::zip_entries;
using platform::testing::Succeeded;

struct Sample {
    const char* id;
    const char* comp;
    std::uint32_t width, height;
    double seconds;
    // In the order of the composition's layers, since the test compares the whole list and not
    // just its members.
    std::vector<std::string> layers;
};

std::vector<std::string> chart_layers() {
    std::vector<std::string> names = {"Background", "Title", "Subtitle", "Baseline"};
    for (int i = 1; i <= 12; ++i) {
        names.push_back("Bar " + std::to_string(i));
        names.push_back("Month " + std::to_string(i));
        // "Peak" comes straight after "Month 7". The list has 4 + 2 * 12 + 1 = 29 names, with
        // "Peak" at index 4 + 2 * 7 = 18.
        if (i == 7) names.push_back("Peak");
    }
    return names;
}

const std::vector<Sample>& samples() {
    static const std::vector<Sample> all = {
        {"lower_third",
         "Lower third",
         1920,
         1080,
         6,
         {"Backdrop", "Backdrop lights", "Panel", "Name area", "Accent", "Name", "Job title"}},
        {"title",
         "Festival title",
         1920,
         1080,
         6,
         {"Background", "Harbour lights", "Waterline", "Title", "Line", "Dates"}},
        {"logo", "Logo reveal", 1920, 1080, 4, {"Background", "Ring", "Mark", "Name", "Tagline"}},
        {"social",
         "Social post",
         1080,
         1350,
         6,
         {"Background", "Line 1", "Line 2", "Line 3", "Underline", "Steam", "Details"}},
        {"chart", "Bike trips chart", 1920, 1080, 6, chart_layers()},
        {"countdown", "Countdown", 1920, 1080, 4, {"Background", "Track", "Ring", "Number", "Words"}},
    };
    return all;
}

std::string text_of(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A file that cannot be opened gives an empty string, which is not JSON, so the caller's parse
// check reports it. Binary mode keeps the bytes as they are on disk.
std::string source_document(const std::string& id) {
    std::ifstream in(std::string(KINEMA_CONTENT_SOURCES) + "/samples/" + id + "/document.json", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Drops the reader's error and keeps only the size. A picture that cannot be read gives an empty
// optional, which compares unequal to any expected size and so fails the check without being
// dereferenced.
std::optional<pictures::PictureSize> png_size(const std::vector<std::uint8_t>& png) {
    const auto size = pictures::read_picture_size(png, pictures::PictureFormat::Png, pictures::default_picture_limits);
    return size ? std::optional(*size) : std::nullopt;
}

TEST(BuiltInSamples, OpenWithThePackageReaderAndHoldTheirCompositionAndLayers) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.id);
        const auto files = content::sample_files(sample.id);
        ASSERT_TRUE(files.has_value());
        const auto opened = document::read_project(files->package, "/samples/Sample.bkinema");
        ASSERT_TRUE(opened.has_value()) << document::open_error_name(opened.error());
        const model::Project& project = opened->loaded.project;
        EXPECT_TRUE(project.assets.empty());
        // Compared as an optional, so a project without a main composition fails here instead of
        // being dereferenced.
        EXPECT_EQ(project.main, std::optional<std::uint64_t>(1));
        // Fatal, because front() below needs a composition to be there.
        ASSERT_EQ(project.comps.size(), 1u);
        const model::Composition& comp = project.comps.front();
        EXPECT_EQ(comp.id, 1u);
        EXPECT_EQ(comp.name, sample.comp);
        EXPECT_EQ(comp.width, sample.width);
        EXPECT_EQ(comp.height, sample.height);
        // Exact comparison of doubles works because the table holds whole seconds, which a double
        // represents exactly.
        EXPECT_EQ(comp.duration, sample.seconds);
        // The outer parentheses keep the commas inside the braces from being taken as separators
        // of the macro's arguments.
        EXPECT_EQ(comp.rate, (model::Rate{30, 1}));
        EXPECT_EQ(comp.dizore_blur, (model::DizoreBlur{180, -90, 16}));
        std::vector<std::string> names;
        for (const model::Layer& layer : comp.layers) names.push_back(layer.name);
        EXPECT_EQ(names, sample.layers);
        ASSERT_FALSE(comp.layers.empty());
        EXPECT_TRUE(std::holds_alternative<model::content::Solid>(comp.layers.front().content));
    }
}

TEST(BuiltInSamples, HoldTheFourEntriesWithTheirMethodsManifestAndThumbnail) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.id);
        const auto files = content::sample_files(sample.id);
        ASSERT_TRUE(files.has_value());
        const auto entries = zip_entries(files->package);
        ASSERT_TRUE(entries.has_value());
        // Name and compression method as the archive lists them; in the zip format 0 is stored and
        // 8 is deflate. Comparing the whole list also fixes the order, with the mimetype first.
        std::vector<std::pair<std::string, int>> listed;
        for (const auto& entry : *entries) listed.emplace_back(entry.name, entry.method);
        EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{
                              {"mimetype", 0}, {"manifest.json", 8}, {"document.json", 8}, {"thumbnail.png", 0}}));
        // The list check above does not stop the test, so this one guards the indexes 0 to 3 used
        // below.
        ASSERT_EQ(entries->size(), 4u);
        EXPECT_EQ(text_of((*entries)[0].bytes), "application/x-vantra-kinema+zip");

        auto manifest = platform::json::parse(text_of((*entries)[1].bytes));
        ASSERT_THAT(manifest, Succeeded());
        EXPECT_EQ((*manifest)["format"].get<std::string>(), "kinema");
        EXPECT_EQ((*manifest)["version"].get<std::int64_t>(), 1);
        EXPECT_EQ((*manifest)["min_reader"].get<std::int64_t>(), 1);
        // Written out instead of taken from kStampVersion, so the two have to be changed together.
        // The times below do follow kStamp.
        EXPECT_EQ((*manifest)["app_version"].get<std::string>(), "1.1.7");
        EXPECT_EQ((*manifest)["created"].get<std::int64_t>(), kStamp);
        EXPECT_EQ((*manifest)["modified"].get<std::int64_t>(), kStamp);
        EXPECT_EQ((*manifest)["parts"], platform::json::Value::object());
        EXPECT_EQ((*manifest)["chunks"], platform::json::Value::object());
        EXPECT_EQ((*manifest)["thumbnail"].get<std::string>(), "thumbnail.png");

        // The thumbnail is 480 wide and keeps the shape of the composition: 1920 x 1080 gives 480
        // * 1080 / 1920 = 270, and 1080 x 1350 gives 480 * 1350 / 1080 = 600.
        const bool portrait = sample.height > sample.width;
        EXPECT_EQ(png_size((*entries)[3].bytes), (pictures::PictureSize{480, portrait ? 600u : 270u}));
    }
}

// The packages are made from the source documents by hand; one made before its source
// last changed would go on showing the old project.
TEST(BuiltInSamples, HoldTheirSourceDocumentAsItStandsInTheTree) {
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.id);
        const auto source = platform::json::parse(source_document(sample.id));
        ASSERT_THAT(source, Succeeded());
        const auto entries = zip_entries(content::sample_files(sample.id)->package);
        ASSERT_TRUE(entries.has_value());
        ASSERT_EQ(entries->size(), 4u);
        // The source is parsed and written again before the comparison, so its indentation and
        // line breaks do not count, while the packaged bytes must match the writer's output
        // exactly.
        EXPECT_EQ(text_of((*entries)[2].bytes), document::value_to_json_bytes(*source).value());
    }
}

TEST(BuiltInPictures, AreBaselineJpegsOfTheirSize) {
    struct Case {
        std::string name;
        // A view of bytes compiled into the library, so it stays valid after the optional it was
        // taken from is gone.
        std::span<const std::uint8_t> file;
        std::uint32_t width;
    };
    std::vector<Case> cases;
    for (const Sample& sample : samples()) {
        // Each card is 400 high. Only "social", at 1080 x 1350, is taller than wide and gets the
        // narrow 320; the others get 640.
        cases.push_back({std::string("card ") + sample.id, content::sample_files(sample.id)->card,
                         sample.height > sample.width ? 320u : 640u});
    }
    for (const char* id :
         {"keyframes", "presets", "text", "text-animators", "shapes", "easing", "timing", "expressions"}) {
        const auto picture = content::guide_picture(id);
        // Checked before the dereference below; the id is streamed because no trace is set in this
        // loop.
        ASSERT_TRUE(picture.has_value()) << id;
        cases.push_back({std::string("guide ") + id, *picture, 640});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto facts = jpeg_facts(c.file);
        ASSERT_TRUE(facts.has_value());
        EXPECT_TRUE(facts->baseline);
        EXPECT_EQ(facts->width, c.width);
        EXPECT_EQ(facts->height, 400u);
    }
}

TEST(BuiltInContent, AnswersNoneForIdsItDoesNotHold) {
    // "start" and "export" show sample cards, not pictures of their own; "lower-third" is a
    // template's id, not a sample's.
    for (const char* id : {"", "Title", "start", "export", "lower-third", "title.bkinema"}) {
        // Ids are matched exactly, including case, and the ending is added by the lookup:
        // "title.bkinema" asks for "title.bkinema.bkinema", and the empty id for ".bkinema".
        EXPECT_FALSE(content::guide_picture(id).has_value()) << id;
        EXPECT_FALSE(content::sample_files(id).has_value()) << id;
    }
    // Samples and guides do not share ids. The guide's picture is stored as "guide-keyframes.jpg",
    // so no file starts with the bare stem, and "chart" has a card "chart.jpg" but no
    // "guide-chart.jpg".
    EXPECT_FALSE(content::sample_files("keyframes").has_value());
    EXPECT_FALSE(content::guide_picture("chart").has_value());
    // "guide-keyframes.jpg" is built in, "guide-keyframes.bkinema" is not: no sample
    // comes back without its package.
    EXPECT_FALSE(content::sample_files("guide-keyframes").has_value());
}

}  // namespace
