// Whole Lottie documents: the top level, the picture and precomposition assets gathered
// over nested compositions, markers, and pictures embedded as data URLs.
#include "export/lottie/document_writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lottie/data_url.hpp"
#include "lottie_writer_fixtures.hpp"
#include "model/edit_access.hpp"

namespace exports {
namespace {

using model::Layer;
using platform::json::Value;
using test::comp;
using test::layer;
using test::text;

// Finds the composition by its id, which must be one of the project's. The notes belong to the
// caller, so several documents can add to the same collection.
Value document(const model::Project& project, std::uint64_t id, LottieNotes& notes) {
    const std::size_t at = model::position_of(project.comps, id);
    EXPECT_LT(at, project.comps.size());
    return lottie_document(project, project.comps[at], notes);
}

// Makes an asset of 4 × 3 pixels that refers to a file. Without a path it names no source at all,
// and a test that wants an embedded picture adds the bytes itself.
model::Asset picture(std::uint64_t id, std::optional<std::string> path) {
    model::Asset a;
    a.id = id;
    a.width = 4;
    a.height = 3;
    a.path = std::move(path);
    return a;
}

// Keeps the order of the array, so a comparison with this list checks the order of the assets as
// well as their ids.
std::vector<std::string> ids(const Value& assets) {
    std::vector<std::string> out;
    for (const Value& a : assets) out.emplace_back(a["id"].str());
    return out;
}

// Times are written in frames: 5 s at 30 a second gives op 150, and the marker at 1.5 s lasting
// 0.5 s becomes tm 45 and dr 15.
TEST(LottieDocument, TopLevelKeysInOrderWithTheCompositionsOwnRate) {
    model::Composition main = comp(1, "Main", {layer(1, "N")});
    main.duration = 5;
    main.markers = {{1.5, 0.5, "intro"}, {3, 0, "end"}};
    model::Project project;
    project.comps = {main};
    LottieNotes notes;
    const Value doc = document(project, 1, notes);
    std::string top;
    // The members are visited as they stand in the document, so joining them into one string
    // checks their order together with their values. The layers are left out of it and only
    // counted.
    for (const auto& m : platform::json::members(doc)) {
        if (m.first.view() == "layers") continue;
        top += std::string(m.first.view()) + "=" + text(m.second) + " ";
    }
    EXPECT_EQ(top, R"(v="5.7.0" fr=30.0 ip=0 op=150.0 w=200 h=100 nm="Main" ddd=0 assets=[] )"
                   R"(markers=[{"tm":45.0,"dr":15.0,"cm":"intro"},{"tm":90.0,"dr":0.0,"cm":"end"}] )");
    EXPECT_EQ(doc["layers"].size(), 1u);

    // The rate is a fraction and the end is rounded to a whole frame: 30000 / 1001 over 10 s is
    // 299.7, so 300, and 25 / 2 over 1 s is 12.5, so 13. A denominator of 0 gives a rate and an
    // end of 0 instead of a division by zero.
    const struct {
        model::Rate rate;
        double duration;
        std::string fr, op;
    } rates[] = {
        {{30000, 1001}, 10, "29.97002997002997", "300.0"},  // 299.7 frames
        {{25, 2}, 1, "12.5", "13.0"},  // half a frame rounds up
        {{30, 0}, 3, "0.0", "0.0"},
    };
    for (const auto& r : rates) {
        main.rate = r.rate;
        main.duration = r.duration;
        main.markers.clear();
        project.comps = {main};
        const Value d = document(project, 1, notes);
        EXPECT_EQ(text(d["fr"]) + " " + text(d["op"]), r.fr + " " + r.op);
        EXPECT_EQ(text(d["markers"]), "[]");
    }
}

// The third composition leads back to the first, so the gathering must remember what it has
// reached or it would never end. That memory also keeps image 7 and composition 2, each used
// twice, from being listed twice.
TEST(LottieDocument, AssetsAreGatheredOnceOverNestedCompositions) {
    Layer three_d = layer(1, "deep");
    three_d.three_d = true;
    // 1 shows 2 and 3; 3 shows 2 again and 1 itself; 2 holds a 3D layer.
    const model::Composition main =
        comp(1, "Main",
             {layer(1, "pic", model::content::Image{7}), layer(2, "again", model::content::Image{7}),
              layer(3, "missing", model::content::Image{99}), layer(4, "two", model::content::Precomp{2}),
              layer(5, "three", model::content::Precomp{3}), layer(6, "gone", model::content::Precomp{42})});
    const model::Composition two = comp(2, "Two", {three_d, layer(2, "bare", model::content::Image{8})});
    const model::Composition three = comp(
        3, "Three", {layer(1, "two again", model::content::Precomp{2}), layer(2, "loop", model::content::Precomp{1})});
    model::Project project;
    project.comps = {main, two, three};
    // Asset 8 comes first here but second in the file, since the order follows the use in the
    // layers and not the project's own list.
    project.assets = {picture(8, std::nullopt), picture(7, "pictures/a.png")};
    LottieNotes notes;
    const Value doc = document(project, 1, notes);

    // Pictures first, then the compositions in the order they were reached; the exported
    // one and the missing one give none.
    EXPECT_EQ(ids(doc["assets"]), (std::vector<std::string>{"image_7", "image_8", "comp_2", "comp_3"}));
    EXPECT_EQ(text(doc["assets"][0]), R"({"id":"image_7","w":4,"h":3,"u":"","p":"pictures/a.png","e":0})");
    // A picture with neither path nor bytes still gets an entry, so the layer's reference to it
    // has a target.
    EXPECT_EQ(text(doc["assets"][1]), R"({"id":"image_8","w":4,"h":3,"u":"","p":"","e":0})");
    EXPECT_EQ(text(doc["assets"][2]["nm"]), R"("Two")");
    EXPECT_EQ(doc["assets"][2]["layers"].size(), 2u);
    // A layer whose asset or composition is missing still names it.
    EXPECT_EQ(doc["layers"][3]["refId"].str(), "image_99");
    // Layers are written in the reverse of the model's order. The sixth layer, which shows the
    // missing composition 42, is at 0, and the third, with the missing picture 99, is at 6 - 1 - 2
    // = 3.
    EXPECT_EQ(doc["layers"][0]["refId"].str(), "comp_42");
    // The reference back to the exported composition is kept by name, though no asset called
    // comp_1 is written.
    EXPECT_EQ(doc["assets"][3]["layers"][0]["refId"].str(), "comp_1");
    EXPECT_EQ(text(doc["ddd"]), "0");  // only the exported composition's layers count
    EXPECT_EQ(text(document(project, 2, notes)["ddd"]), "1");
}

TEST(LottieDocument, EmbeddedPicturesBecomeDataUrls) {
    // The lengths 0 to 4 cover every form of base64 padding: 1 byte ends in two signs, 2 bytes in
    // one, 3 bytes in none, and 4 bytes start a second group with two again. The last payload also
    // has bytes that are not text.
    const std::vector<std::vector<std::uint8_t>> payloads = {{}, {'M'}, {'M', 'a'}, {'M', 'a', 'n'}, {0, 255, 7, 128}};
    const std::vector<std::string> expected = {"data:image/png;base64,", "data:image/png;base64,TQ==",
                                               "data:image/png;base64,TWE=", "data:image/png;base64,TWFu",
                                               "data:image/png;base64,AP8HgA=="};
    for (std::size_t i = 0; i < payloads.size(); ++i) {
        // The asset has a path too, which must not appear in the file: embedded bytes take
        // precedence.
        model::Asset a = picture(1, "ignored.png");
        a.embedded = model::Embedded{"image/png", std::make_shared<const model::Bytes>(payloads[i])};
        model::Project project;
        project.comps = {comp(1, "Main", {layer(1, "pic", model::content::Image{1})})};
        project.assets = {a};
        LottieNotes notes;
        const Value p = document(project, 1, notes)["assets"][0];
        EXPECT_EQ(p["p"].str(), expected[i]);
        EXPECT_EQ(text(p["e"]), "1");
        // Decoding with the reader's own function shows that both sides agree on the format, also
        // for a picture of no bytes.
        const auto decoded = lottie::decode_data_url(p["p"].str());
        ASSERT_TRUE(decoded) << expected[i];
        EXPECT_EQ(decoded->bytes, payloads[i]);
    }
}

}  // namespace
}  // namespace exports
