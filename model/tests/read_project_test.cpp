/*
 * Checks how a whole project document is read: the exact message for each malformed one, the limit
 * on the number of files, and the values and defaults of those that read. Documents are written as
 * JSON text around one valid composition, so a test spells out just the keys it is about. Most
 * tests hand that text to the helpers of `read_support.hpp`; the one on embedded pictures builds
 * an `UnpackedProject` itself, since it needs chunks beside the document. Each test makes its own
 * input, so they share no state and can run in any order.
 */
#include <string>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "read_support.hpp"

using platform::testing::Succeeded;

using namespace model;
using model::test::document_message;
using model::test::read_document;

namespace {

// A composition with every required key, followed by `more`.
std::string comp(const std::string& more = "") {
    // The object is left open after `duration`, so `more` must start with a comma, as in `,
    // "zeta": 1`. A key already written here may be given again, which is how the duplicate `rate`
    // row gets its second one.
    return R"({"id": 1, "width": 1920, "height": 1080, "rate": [30, 1], "duration": 10)" + more + "}";
}

// The composition around `more` is valid, so an error from the result comes from what `more` adds
// and not from a missing required key.
std::string in_comp(const std::string& more) { return R"({"project": {"comps": [)" + comp(more) + "]}}"; }

// A chunk is named by 64 lowercase hex digits, two for each byte of its id. The rows below rely on
// that: 64 times `a` is well formed and fails because no such chunk exists, while 64 times `A` or
// 63 times `a` is not taken as a name at all.
std::string hex_id(char digit) { return std::string(64, digit); }

}  // namespace

// Messages are compared whole, so a change of wording, quoting or number format fails a row.
// Several documents hold more than one fault and so fix which is reported first: a composition
// with `"name": 5` and no `id` gives the type error, and a repeated `rate` is called a duplicate
// before its wrong value `1` is looked at.
TEST(ReadProject, WordsEveryDocumentAndRecordFailure) {
    struct Row {
        std::string document;
        const char* message;
    };
    // Numbers fail in two ways. A whole number outside the range is an invalid value, such as
    // `-1`, or `4294967296`, one above the largest u32. A number written with a decimal point is
    // an invalid type for an integer field even when it is whole, as `1.0` and `1920.0` show.
    const Row rows[] = {
        // The document and its project.
        {"[]", "the project is invalid: the file holds no project"},
        {"{}", "the project is invalid: the file holds no project"},
        {R"({"format": 1})", "the project is invalid: the file holds no project"},
        {R"({"project": null})", "invalid type: unit value, expected struct Project"},
        {R"({"project": {}, "project": {}})", "duplicate field `project`"},
        {R"({"project": {"comps": {}}})", "invalid type: map, expected a sequence"},
        {R"({"project": {"comps": [5]}})", "invalid type: integer `5`, expected struct Composition"},
        {R"({"project": {"main": -1}})", "invalid value: integer `-1`, expected u64"},
        {R"({"project": {"main": 1.0}})", "invalid type: floating point `1.0`, expected u64"},
        {R"({"project": {"main": 5}})", "the project is invalid: the main composition is not in the project"},
        // Embedded files, resolved before anything else of the project is read.
        {R"({"project": {"assets": [{"id": 1, "embedded": {"mime": "image/png", "chunk": ")" + hex_id('A') +
             R"("}}]}})",
         "the project is invalid: an embedded picture names no chunk"},
        {R"({"project": {"assets": [{"id": 1, "embedded": {"chunk": ")" + std::string(63, 'a') + R"("}}]}})",
         "the project is invalid: an embedded picture names no chunk"},
        {R"({"project": {"assets": [{"id": 1, "embedded": {"chunk": 5}}]}})",
         "the project is invalid: an embedded picture names no chunk"},
        {R"({"project": {"comps": [{"id": 1}], "assets": [{"id": 1, "embedded": null}]}})",
         "the project is invalid: an embedded picture names no chunk"},
        {R"({"project": {"assets": [{"id": 1, "embedded": {"chunk": ")" + hex_id('a') + R"("}}]}})",
         "the project is invalid: an embedded picture is missing"},
        {R"({"project": {"assets": [{"id": 1, "embedded": null, "embedded": null}]}})", "duplicate field `embedded`"},
        // Files.
        {R"({"project": {"assets": [5]}})", "invalid type: integer `5`, expected struct Asset"},
        {R"({"project": {"assets": [{"name": "a"}]}})", "missing field `id`"},
        {R"({"project": {"assets": [{"id": 1, "kind": "Video"}]}})",
         "unknown variant `Video`, expected one of `image`, `video`, `audio`"},
        {R"({"project": {"assets": [{"id": 1, "kind": {"audio": {}}}]}})", "invalid type: map, expected unit"},
        {R"({"project": {"assets": [{"id": 1, "kind": 2}]}})", "invalid type: integer `2`, expected string or map"},
        {R"({"project": {"assets": [{"id": 1, "width": 4294967296}]}})",
         "invalid value: integer `4294967296`, expected u32"},
        {R"({"project": {"assets": [{"id": 1, "path": 5}]}})", "invalid type: integer `5`, expected a string"},
        {R"({"project": {"assets": [{"id": 1, "duration": "long"}]}})", "invalid type: string \"long\", expected f64"},
        // Compositions: present keys first, then the first missing one in declaration order.
        {R"({"project": {"comps": [{"name": 5}]}})", "invalid type: integer `5`, expected a string"},
        {R"({"project": {"comps": [{"name": "a"}]}})", "missing field `id`"},
        {R"({"project": {"comps": [{"id": 1, "rate": [30, 1]}]}})", "missing field `width`"},
        {R"({"project": {"comps": [{"id": 1, "width": 1, "height": 1, "duration": 1}]}})", "missing field `rate`"},
        {R"({"project": {"comps": [{"id": 1, "width": 1, "height": 1, "rate": [1, 1]}]}})", "missing field `duration`"},
        {R"({"project": {"comps": [{"id": 1, "width": 1920.0}]}})",
         "invalid type: floating point `1920.0`, expected u32"},
        {R"({"project": {"comps": [{"id": 1, "width": -1}]}})", "invalid value: integer `-1`, expected u32"},
        {R"({"project": {"comps": [{"id": 1, "id": 2}]}})", "duplicate field `id`"},
        {in_comp(R"(, "rate": 1)"), "duplicate field `rate`"},
        {R"({"project": {"comps": [{"rate": [30]}]}})", "invalid length 1, expected struct Rate with 2 elements"},
        {R"({"project": {"comps": [{"rate": [30, 1, 1]}]}})", "invalid length 3, expected fewer elements in array"},
        {R"({"project": {"comps": [{"rate": {"num": 30}}]}})", "missing field `den`"},
        {R"({"project": {"comps": [{"rate": "30"}]}})", "invalid type: string \"30\", expected struct Rate"},
        {R"({"project": {"comps": [{"duration": null}]}})", "invalid type: unit value, expected f64"},
        {in_comp(R"(, "background": {"r": 1, "g": 0})"), "missing field `b`"},
        {in_comp(R"(, "background": [1, 0])"), "invalid length 2, expected struct Color with 4 elements"},
        {in_comp(R"(, "background": [1, 0, 0, 1, 1])"), "invalid length 5, expected fewer elements in array"},
        {in_comp(R"(, "dizore_blur": {})"), "missing field `shutter_angle`"},
        {in_comp(R"(, "dizore_blur": [180, -90])"), "invalid length 2, expected struct DizoreBlur with 3 elements"},
        {in_comp(R"(, "dizore_blur": {"shutter_angle": 1, "shutter_phase": 1, "samples": 1.5})"),
         "invalid type: floating point `1.5`, expected u32"},
        {in_comp(R"(, "work_area": [1, 2, 3])"), "invalid length 3, expected fewer elements in array"},
        {in_comp(R"(, "work_area": [1])"), "invalid length 1, expected an array of length 2"},
        {in_comp(R"(, "work_area": "all")"), "invalid type: string \"all\", expected an array of length 2"},
        {in_comp(R"(, "layers": [[]])"), "invalid type: sequence, expected struct Layer"},
        {in_comp(R"(, "layers": null)"), "invalid type: unit value, expected a sequence"},
        {in_comp(R"(, "markers": {})"), "invalid type: map, expected a sequence"},
        {in_comp(R"(, "active_camera": 1.5)"), "invalid type: floating point `1.5`, expected u64"},
    };
    // Rows carry no label, so the document itself is printed to tell which one failed; the
    // remaining rows still run.
    for (const auto& r : rows) EXPECT_EQ(document_message(r.document), r.message) << r.document;
}

// Every entry is `5`, which is not a file, so the message shows which check ran first: a type
// error means the entries were reached, the limit's text means they were not.
TEST(ReadProject, CountsFilesBeforeLookingAtAny) {
    // The first entry is written before the loop, which adds `n - 1` more, so `n` must be at least
    // 1.
    auto assets = [](std::size_t n) {
        std::string list = "[5";
        for (std::size_t i = 1; i < n; ++i) list += ",5";
        return R"({"project": {"assets": )" + list + "]}}";
    };
    // 10000 entries pass the count and fail only when the first one is read.
    EXPECT_EQ(document_message(assets(10000)), "invalid type: integer `5`, expected struct Asset");
    // One entry over the limit is refused by count although the first entry is faulty too. Lists
    // such as compositions and layers behave the other way round: there a faulty element is
    // reported before the limit.
    EXPECT_EQ(document_message(assets(10001)), "the project is too large: the project has too many files");
}

TEST(ReadProject, ReadsAnEmptyProjectAndKeepsUnknownKeysInOrder) {
    auto empty = read_document(R"({"project": {}})");
    ASSERT_THAT(empty, Succeeded());
    EXPECT_EQ(empty->project, Project{});
    EXPECT_TRUE(empty->extra.entries.empty());

    // Unknown keys are placed at three levels, with `zeta` ahead of `alpha`, to show that each
    // level keeps its own and that the order kept is not the order written.
    auto kept = read_document(R"({"format": 1, "project": {"zeta": 1, "alpha": [2], "comps": [)" +
                              comp(R"(, "zeta": 1, "Zeta": 2, "alpha": {"x": 3})") + R"(]}, "app": "kinema"})");
    ASSERT_THAT(kept, Succeeded());
    // Joins the entries as `key=value;` in stored order, so one string comparison covers names,
    // values and order.
    auto keys = [](const Extra& extra) {
        std::string out;
        for (const auto& [key, v] : extra.entries) out += key + "=" + platform::json::dump(v) + ";";
        return out;
    };
    EXPECT_EQ(keys(kept->extra), R"(app="kinema";format=1;)");
    EXPECT_EQ(keys(kept->project.extra), "alpha=[2];zeta=1;");
    // Keys are sorted by character code, so `Zeta` comes before `alpha`: capitals precede small
    // letters. Known keys such as `id` and `rate` do not appear among the extras.
    EXPECT_EQ(keys(kept->project.comps.at(0).extra), R"(Zeta=2;alpha={"x":3};zeta=1;)");
}

TEST(ReadProject, ReadsCompositionsWithTheirDefaults) {
    // The first composition uses the looser spellings: `rate` as an object with `den` first, a
    // background of three numbers, null for optional keys, and a marker as an array holding just
    // its time. `main` must be the id of a listed composition, or the read fails.
    auto read = read_document(R"({"project": {"main": 7, "comps": [{"id": 7, "name": "Main", "width": 1920,
        "height": 1080, "rate": {"den": 1001, "num": 30000}, "duration": 10, "background": [1, 0, 0],
        "work_area": null, "active_camera": null, "markers": [[2.5]]}, {"id": 8, "width": 64, "height": 64,
        "rate": [25, 1], "duration": 1, "work_area": [0.5, 0.75], "dizore_blur": [90, 0, 4]}]}})");
    ASSERT_THAT(read, Succeeded());
    const auto& p = read->project;
    EXPECT_EQ(p.main, 7u);
    ASSERT_EQ(p.comps.size(), 2u);
    const Composition& first = p.comps[0];
    EXPECT_EQ(first.name, "Main");
    EXPECT_EQ(first.rate, (Rate{30000, 1001}));
    // The fourth component is filled in as 1 when the array stops after three; an array of two is
    // refused, as the table of failures shows.
    EXPECT_EQ(first.background, (Color{1, 0, 0, 1}));
    EXPECT_EQ(first.dizore_blur, (DizoreBlur{180, -90, 16}));
    EXPECT_FALSE(first.work_area);
    EXPECT_FALSE(first.active_camera);
    // `[2.5]` gives the time, and the fields the array leaves out take 0 and the empty string.
    EXPECT_EQ(first.markers, (std::vector<Marker>{{2.5, 0, ""}}));
    const Composition& second = p.comps[1];
    EXPECT_EQ(second.work_area, (std::pair<double, double>{0.5, 0.75}));
    EXPECT_EQ(second.dizore_blur, (DizoreBlur{90, 0, 4}));
    EXPECT_EQ(second.background, (Color{0, 0, 0, 1}));
}

TEST(ReadProject, AttachesEmbeddedBytesToTheirFiles) {
    UnpackedProject source;
    ChunkId id{};
    std::string chunk;
    // Builds the id and its written name together, high four bits first: byte 1 is `0xa1` and is
    // written `a1`. The digits must be lowercase, or the name would not be accepted.
    for (std::size_t i = 0; i < id.size(); ++i) {
        id[i] = static_cast<std::uint8_t>(0xa0 + i);
        chunk += "0123456789abcdef"[id[i] >> 4];
        chunk += "0123456789abcdef"[id[i] & 15];
    }
    source.chunks[id] = std::make_shared<const Bytes>(Bytes{1, 2, 3});
    // No file names this chunk; its different content would reveal bytes attached from the wrong
    // entry.
    source.chunks[ChunkId{}] = std::make_shared<const Bytes>(Bytes{9});
    // The media type is cut after 100 characters, not bytes.
    std::string long_mime;
    // Each of these characters takes two bytes in UTF-8, so a cut after 100 bytes would leave 50
    // of them instead of 100.
    for (int i = 0; i < 150; ++i) long_mime += "\u00e9";
    source.document = model::test::js(R"({"project": {"assets": [{"id": 1, "kind": {"audio": null}}, {"id": 2,
        "embedded": {"chunk": ")" + chunk +
                                      R"(", "mime": ")" + long_mime + R"("}}, {"id": 3, "embedded": {"chunk": ")" +
                                      chunk + R"("}}]}, "app": 1})");
    source.manifest.json = model::test::js(R"({"format": 3})");
    // A copy taken before the read, to show afterwards that attaching the bytes leaves the
    // caller's document unchanged.
    const auto before = source.document;
    auto read = read_project_container(source);
    ASSERT_THAT(read, Succeeded());
    EXPECT_EQ(source.document, before);
    EXPECT_EQ(read->manifest, source.manifest);
    const auto& assets = read->project.assets;
    ASSERT_EQ(assets.size(), 3u);
    // `{"audio": null}` is accepted as a spelling of the kind, whereas `{"audio": {}}` is refused.
    EXPECT_EQ(assets[0].kind, AssetKind::Audio);
    EXPECT_FALSE(assets[0].embedded);
    ASSERT_TRUE(assets[1].embedded);
    std::string cut;
    for (int i = 0; i < 100; ++i) cut += "\xc3\xa9";
    EXPECT_EQ(assets[1].embedded->mime, cut);
    EXPECT_EQ(*assets[1].embedded->data, (Bytes{1, 2, 3}));
    ASSERT_TRUE(assets[2].embedded);
    // Files naming one chunk share its bytes rather than holding a copy each.
    EXPECT_EQ(assets[2].embedded->data, assets[1].embedded->data);
    EXPECT_EQ(assets[2].embedded->mime, "");
    // `embedded` counts as a known key, so it must not be left among the extras once its chunk has
    // been resolved.
    EXPECT_TRUE(assets[2].extra.entries.empty());
    EXPECT_EQ(assets[2].width, 0u);
    EXPECT_FALSE(assets[2].duration);
}
