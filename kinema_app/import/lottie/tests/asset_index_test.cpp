/*
 * Checks how read_lottie_assets sorts the "assets" array into precomps and pictures, and how
 * resolve_asset_path joins folder and file name. The tests parse a small JSON file, read it with a
 * LottieReadContext and compare the index, the picture list and the context's warnings. Precomps
 * and pictures are numbered separately in file order, from 2 and from 1. Precomp entries point
 * into the parsed file, so that Value has to outlive the result wherever a test looks at layers.
 * One unusable picture costs a warning, while too many precomps fail the whole read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "expected_matchers.hpp"
#include "lottie/assets.hpp"
#include "lottie_json.hpp"

using namespace lottie;
using lottie::test::js;
using platform::json::Value;
using platform::testing::FailsWith;
using platform::testing::Succeeded;

namespace {

// "data:image/png;base64," with the bytes 1, 2, 3.
constexpr const char* kPngUrl = "data:image/png;base64,AQID";

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
// read the caller goes on with empty assets. The result may point into the file, so the caller
// keeps the file alive.
LottieAssets read_assets(const Value& file, LottieReadContext& context, std::string_view folder = "/anim") {
    auto read = read_lottie_assets(file, folder, context);
    EXPECT_THAT(read, Succeeded());
    return read ? std::move(*read) : LottieAssets{};
}

// Every generated entry ends in a comma, and the closing "end" entry makes the list valid JSON. It
// has neither "layers" nor "p", so it counts as no precomp and no picture. A non-empty extra must
// bring its own trailing comma.
Value precomp_file(int count, std::string_view extra = "") {
    std::string json = R"({"assets": [)";
    for (int i = 0; i < count; ++i) json += R"({"id": "c)" + std::to_string(i) + R"(", "layers": []},)";
    json += std::string(extra) + R"({"id": "end"}]})";
    return js(json);
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

}  // namespace

// The name is reduced before it is joined: "./images//a/../b.png" loses the dot, the empty part
// and "a/..", leaving "images/b.png". "..b.png" is an ordinary name. Absolute names and those
// holding a NUL are refused, even "a\0.png", which has no "..". Names that reduce to nothing, such
// as "x/..", count as having no name.
TEST(LottieAssetPath, StaysInsideTheFolder) {
    struct Case {
        const char* folder;
        // A string_view with the sv literals keeps the characters after an embedded NUL; a plain C
        // string would end there.
        std::string_view name;
        std::string_view out;  // the path, or the warning
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"/anim", "images/img_0.png", "/anim/images/img_0.png"},
        {"/anim/", "img_0.png", "/anim/img_0.png"},
        {"/anim", "./images//a/../b.png", "/anim/images/b.png"},
        {"", "images/./a.png", "images/a.png"},
        {"/anim", "a/..b.png", "/anim/a/..b.png"},
        {"/anim", "../secret.png", kWarnPictureOutsideFolder},
        {"/anim", "images/../../secret.png", kWarnPictureOutsideFolder},
        {"/anim", "/etc/passwd", kWarnPictureOutsideFolder},
        {"", "../a.png", kWarnPictureOutsideFolder},
        {"/anim", "a.png\0/../../b.png"sv, kWarnPictureOutsideFolder},
        {"/anim", "a\0.png"sv, kWarnPictureOutsideFolder},
        {"/anim", "", kWarnPictureWithoutName},
        {"/anim", ".", kWarnPictureWithoutName},
        {"/anim", "x/..", kWarnPictureWithoutName},
        {"", "./", kWarnPictureWithoutName},
    };
    for (const Case& c : cases) {
        const auto got = resolve_asset_path(c.folder, c.name);
        // Path and warning go through the same comparison, so a case that fails unexpectedly shows
        // its warning in the message.
        EXPECT_EQ(got ? std::string_view(*got) : got.error(), c.out) << c.folder << " " << c.name;
    }
}

TEST(LottieAssets, IndexesPrecompsAndMakesPictures) {
    // "both" has layers and a picture name and must end up as a precomp only. The last four
    // entries have a numeric id, no id, no content or no object, and are skipped without a warning
    // or a picture number.
    const Value file = js(std::string(R"({"assets": [
        {"id": "comp_0", "layers": [{"ty": 4}]},
        {"id": "img_0", "u": "images/", "p": "img_0.png", "w": 100.7, "h": 50},
        {"id": "img_1", "p": "img_1.png", "w": -5, "h": 20000},
        {"id": "both", "layers": [], "p": "x.png"},
        {"id": "emb", "e": 1, "p": ")") +
                          kPngUrl + R"("},
        {"id": "url", "u": "images/", "p": ")" +
                          kPngUrl + R"("},
        {"id": "float_e", "e": 1.0, "p": "plain.png"},
        {"id": 7, "p": "numeric.png"},
        {"p": "no_id.png"},
        {"id": "nothing"},
        "not an asset"
    ]})");
    LottieReadContext context(30);
    const LottieAssets assets = read_assets(file, context);

    ASSERT_EQ(assets.index.precomps.size(), 2u);
    EXPECT_EQ(assets.index.precomps.at("comp_0").composition, 2u);
    // Compares addresses: the index refers to the layers inside the file and holds no copy.
    EXPECT_EQ(assets.index.precomps.at("comp_0").layers, &file["assets"][0]["layers"]);
    // The numbers follow the precomps alone: the two pictures between "comp_0" and "both" do not
    // move the count.
    EXPECT_EQ(assets.index.precomps.at("both").composition, 3u);

    const std::map<std::string, std::uint64_t, std::less<>> pictures{
        {"img_0", 1}, {"img_1", 2}, {"emb", 3}, {"url", 4}, {"float_e", 5}};
    EXPECT_EQ(assets.index.pictures, pictures);
    ASSERT_EQ(assets.pictures.size(), 5u);

    const model::Asset& img_0 = assets.pictures[0];
    EXPECT_EQ(img_0.id, 1u);
    EXPECT_EQ(img_0.name, "img_0");
    EXPECT_EQ(img_0.kind, model::AssetKind::Image);
    EXPECT_EQ(img_0.path, "/anim/images/img_0.png");
    EXPECT_EQ(img_0.embedded, std::nullopt);
    // Sizes are cut to whole numbers and limited: 100.7 gives 100, -5 gives 0 and 20000 gives
    // 16384.
    EXPECT_EQ(img_0.width, 100u);
    EXPECT_EQ(img_0.height, 50u);
    EXPECT_EQ(img_0.duration, std::nullopt);

    EXPECT_EQ(assets.pictures[1].path, "/anim/img_1.png");
    EXPECT_EQ(assets.pictures[1].width, 0u);
    EXPECT_EQ(assets.pictures[1].height, 16384u);

    // This value has a buffer of its own, so a match depends on Embedded comparing the bytes and
    // not the pointers.
    const model::Embedded png{"image/png", std::make_shared<const model::Bytes>(model::Bytes{1, 2, 3})};
    // Index 2 is "emb", marked by "e"; index 3 is "url", recognised by its data URL alone, with
    // its "u" folder ignored.
    for (const std::size_t embedded : {2, 3}) {
        EXPECT_EQ(assets.pictures[embedded].embedded, png) << embedded;
        EXPECT_EQ(assets.pictures[embedded].path, std::nullopt) << embedded;
    }
    // Only the integer 1 marks a picture as embedded.
    EXPECT_EQ(assets.pictures[4].path, "/anim/plain.png");
    EXPECT_TRUE(context.warnings.empty());
}

// A rejected picture keeps its place: it still has id 1 and an index entry, but neither path nor
// bytes, so references to "a" still find an asset.
TEST(LottieAssets, LeavesOutWhatCannotBeUsedWithAWarning) {
    struct Case {
        std::string asset;
        std::string_view warning;
    };
    // In the long "../" case, 4096 + 6141 + 5 characters are written, though 2048 folders less
    // 2047 steps up would leave just "d/a.png". The length is therefore judged before the path is
    // reduced.
    const Case cases[] = {
        {R"({"id": "a", "e": 1, "p": "img_0.png"})", kWarnBadEmbeddedPicture},
        {R"({"id": "a", "p": "data:image/png,AQID"})", kWarnBadEmbeddedPicture},
        {R"({"id": "a", "p": "data:image/png;base64,A?ID"})", kWarnBadEmbeddedPicture},
        {R"({"id": "a", "e": 1, "p": 5})", kWarnBadEmbeddedPicture},
        {R"({"id": "a", "u": "../", "p": "img_0.png"})", kWarnPictureOutsideFolder},
        {R"({"id": "a", "u": "/tmp/", "p": "img_0.png"})", kWarnPictureOutsideFolder},
        // 4096 characters of two bytes each: kept by the reader, too long for a project.
        {(R"({"id": "a", "p": ")" + repeated("é", 4096) + R"("})"), kWarnPicturePathTooLong},
        // Over 4096 characters written, even though ".." would bring it back under.
        {(R"({"id": "a", "u": ")" + repeated("d/", 2048) + R"(", "p": ")" + repeated("../", 2047) + R"(a.png"})"),
         kWarnPicturePathTooLong},
        {R"({"id": "a", "p": ""})", kWarnPictureWithoutName},
        {R"({"id": "a", "p": 5})", kWarnPictureWithoutName},
        {R"({"id": "a", "p": "."})", kWarnPictureWithoutName},
        {R"({"id": "a", "u": "x/", "p": ".."})", kWarnPictureWithoutName},
        {R"({"id": "a", "u": "images/", "p": "a\u0000/../../../b.png"})", kWarnPictureOutsideFolder},
    };
    for (const Case& c : cases) {
        // A new context for each case, so the comparison below proves exactly one warning came
        // from this asset.
        LottieReadContext context(30);
        // The parsed file is a temporary that is gone after this statement. That works because no
        // case has "layers", which the index would point into.
        const LottieAssets assets = read_assets(js(std::string(R"({"assets": [)") + c.asset + "]}"), context);
        // Stops before pictures[0] is read from an empty list. The messages are cut to 60
        // characters because some cases are thousands long.
        ASSERT_EQ(assets.pictures.size(), 1u) << c.asset.substr(0, 60);
        EXPECT_EQ(assets.pictures[0].path, std::nullopt) << c.asset.substr(0, 60);
        EXPECT_EQ(assets.pictures[0].embedded, std::nullopt) << c.asset.substr(0, 60);
        EXPECT_EQ(assets.index.pictures.at("a"), 1u) << c.asset.substr(0, 60);
        EXPECT_EQ(context.warnings, std::vector<std::string>{std::string(c.warning)}) << c.asset.substr(0, 60);
    }
}

TEST(LottieAssets, RepeatedIdsPointAtTheLaterEntry) {
    const Value file = js(R"({"assets": [
        {"id": "c", "layers": []}, {"id": "c", "layers": [1]}, {"id": "d", "layers": []},
        {"id": "i", "p": "a.png"}, {"id": "i", "p": "b.png"}
    ]})");
    LottieReadContext context(30);
    const LottieAssets assets = read_assets(file, context, "");
    EXPECT_EQ(assets.index.precomps.at("c").composition, 3u);
    // The layers must be those of the second "c", matching the number 3 above.
    EXPECT_EQ(assets.index.precomps.at("c").layers, &file["assets"][1]["layers"]);
    EXPECT_EQ(assets.index.precomps.at("d").composition, 4u);  // the counter moves on for a repeated id
    EXPECT_EQ(assets.index.pictures.at("i"), 2u);
    ASSERT_EQ(assets.pictures.size(), 2u);  // both pictures stay in the project
    EXPECT_EQ(assets.pictures[0].path, "a.png");
    EXPECT_EQ(assets.pictures[1].path, "b.png");
}

TEST(LottieAssets, RefusesMoreThan999Precomps) {
    LottieReadContext context(30);
    // Kept in a variable because the index in read points into it.
    const Value most = precomp_file(999);
    const auto read = read_lottie_assets(most, "", context);
    ASSERT_THAT(read, Succeeded());
    EXPECT_EQ(read->index.precomps.size(), 999u);
    // A picture on top of 999 precomps is accepted, so the limit counts precomps and not entries.
    EXPECT_EQ(read_lottie_assets(precomp_file(999, R"({"id": "p", "p": "a.png"},)"), "", context)->pictures.size(), 1u);
    // One precomp more refuses the whole file; nothing is dropped to make it fit.
    EXPECT_THAT(read_lottie_assets(precomp_file(1000), "", context),
                FailsWith("the project is too large: the Lottie file has too many precomps"));
}

TEST(LottieAssets, LooksAtTheFirstTenThousandEntries) {
    Value list = Value::array();
    // Ids run from i0 to i10000, so the last entry is the 10001st, one past the limit.
    for (int i = 0; i < 10001; ++i) {
        Value asset = Value::object();
        (void)asset.push_member("id", "i" + std::to_string(i));
        (void)asset.push_member("p", "a.png");
        (void)list.push_back(std::move(asset));
    }
    Value file = Value::object();
    (void)file.push_member("assets", std::move(list));
    LottieReadContext context(30);
    const LottieAssets assets = read_assets(file, context);
    // Unlike too many precomps, surplus entries are ignored and the read still succeeds.
    EXPECT_EQ(assets.pictures.size(), kMaxLottieAssets);
    EXPECT_FALSE(assets.index.pictures.contains("i10000"));
}
