/*
 * Checks the complete project document: key order from the top level down to compositions and
 * assets, embedded bytes kept apart as chunks, chunk names, and refused numbers. Most tests fill a
 * `LoadedProject`, run it through `project_to_value` and compare the whole text. The chunk test
 * looks at the payload itself, because the document holds just the names of the chunks while the
 * bytes travel beside it.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "builders.hpp"
#include "limits_cases.hpp"
#include "model/write/project_write.hpp"
#include "platform/blake3.hpp"

namespace {

using namespace model;
using namespace model::test;
using namespace model::write;
using platform::json::Value;

// Returns the document's text or the error in words. The payload's chunks are dropped here, so
// tests about embedded bytes must call `project_to_value` themselves.
std::string document_text(const LoadedProject& loaded) {
    auto payload = project_to_value(loaded);
    if (!payload) return "error: " + payload.error().display();
    return platform::json::dump(payload->document);
}

TEST(ProjectDocument, EmptyProjectHasItsTwoLists) {
    EXPECT_EQ(document_text(LoadedProject{}), R"({"project":{"comps":[],"assets":[]}})");
}

// Inside the project, a composition or an asset, kept keys stand after the record's own. At the
// top level they are written ahead of `project`.
TEST(ProjectDocument, KeptKeysFollowTheirRecordsOwnKeysInByteOrder) {
    LoadedProject loaded;
    loaded.extra.entries["format"] = 2;
    loaded.extra.entries["App"] = "kinema";
    loaded.project.main = 1;
    // A kept null is written as null and not dropped. `Zeta` is entered after `zeta` but comes out
    // first, as capitals sort lower.
    loaded.project.extra.entries["zeta"] = nullptr;
    loaded.project.extra.entries["Zeta"] = Value::array();
    Composition c = comp(1);
    c.extra.entries["note"] = "n";
    loaded.project.comps.push_back(c);
    Asset a{.id = 5, .kind = AssetKind::Video, .width = 2, .height = 3};
    a.extra.entries["codec"] = "h264";
    loaded.project.assets.push_back(a);
    EXPECT_EQ(document_text(loaded),
              R"({"App":"kinema","format":2,"project":{"comps":[{"id":1,"name":"","width":1920,"height":1080,)"
              R"("rate":{"num":30,"den":1},"duration":10.0,"background":{"r":0.0,"g":0.0,"b":0.0,"a":1.0},)"
              R"("dizore_blur":{"shutter_angle":180.0,"shutter_phase":-90.0,"samples":16},"layers":[],"note":"n"}],)"
              R"("assets":[{"id":5,"name":"","kind":"video","width":2,"height":3,"codec":"h264"}],"main":1,)"
              R"("Zeta":[],"zeta":null}})");
}

TEST(ProjectDocument, OptionalCompositionAndAssetKeysInTheirPlaces) {
    LoadedProject loaded;
    Composition c = comp(1);
    // The outer braces fill the optional and the inner ones the pair of start and end, written as
    // a plain two-number array.
    c.work_area = {{1, 2.5}};
    c.markers.push_back({3, 0, "m"});
    c.active_camera = 9;
    loaded.project.comps.push_back(c);
    // No kind or size is given: the kind is written as `image`, and width and height as 0 instead
    // of being left out. `path` and `duration` appear because they are set.
    loaded.project.assets.push_back(Asset{.id = 5, .name = "a", .path = "/a.wav", .duration = 4});
    EXPECT_EQ(document_text(loaded),
              R"({"project":{"comps":[{"id":1,"name":"","width":1920,"height":1080,"rate":{"num":30,"den":1},)"
              R"("duration":10.0,"background":{"r":0.0,"g":0.0,"b":0.0,"a":1.0},)"
              R"("dizore_blur":{"shutter_angle":180.0,"shutter_phase":-90.0,"samples":16},"layers":[],)"
              R"("work_area":[1.0,2.5],"markers":[{"time":3.0,"label":"m"}],"active_camera":9}],)"
              R"("assets":[{"id":5,"name":"a","kind":"image","path":"/a.wav","width":0,"height":0,"duration":4.0}]}})");
}

TEST(ProjectDocument, IdenticalPayloadsShareOneChunk) {
    const auto bytes = std::make_shared<const Bytes>(Bytes{1, 2, 3});
    LoadedProject loaded;
    loaded.project.assets.push_back(Asset{.id = 1, .embedded = Embedded{"image/png", bytes}});
    // The second asset gets its own copy of the bytes. Sharing therefore has to come from equal
    // content, not from an equal pointer.
    loaded.project.assets.push_back(
        Asset{.id = 2, .embedded = Embedded{"image/x-png", std::make_shared<const Bytes>(*bytes)}});
    auto payload = project_to_value(loaded);
    ASSERT_TRUE(payload);
    // The chunk is filed under the BLAKE3 digest of its bytes, so the MIME type plays no part:
    // both assets name the same chunk and keep their own type.
    const ChunkId id = platform::blake3_digest(*bytes);
    ASSERT_EQ(payload->chunks.size(), 1u);
    EXPECT_EQ(payload->chunks.begin()->first, id);
    EXPECT_EQ(payload->chunks.begin()->second.kind, "bin");
    EXPECT_EQ(*payload->chunks.begin()->second.bytes, *bytes);
    const Value& assets = payload->document["project"]["assets"];
    EXPECT_EQ(platform::json::dump(assets[0]["embedded"]),
              R"({"mime":"image/png","chunk":")" + chunk_name(id) + R"("})");
    EXPECT_EQ(platform::json::dump(assets[1]["embedded"]),
              R"({"mime":"image/x-png","chunk":")" + chunk_name(id) + R"("})");
    // `embedded` sits between `kind` and `width`.
    EXPECT_EQ(platform::json::dump(assets[0]), R"({"id":1,"name":"","kind":"image","embedded":)" +
                                                   platform::json::dump(assets[0]["embedded"]) +
                                                   R"(,"width":0,"height":0})");
}

TEST(ProjectDocument, ChunkNamesAreSixtyFourLowerCaseDigitsThatReadBack) {
    // All 32 bytes start at zero, and setting the first and last shows the order and the padding:
    // 0x0a must give `0a`, not `a`, and the 30 bytes between give 60 zeros.
    ChunkId id{};
    id[0] = 0x0a;
    id[31] = 0xf0;
    EXPECT_EQ(chunk_name(id), "0a" + std::string(60, '0') + "f0");
    EXPECT_EQ(parse_chunk_id(chunk_name(id)), id);
    // Reading accepts exactly what writing produces, so capitals are refused and an id has one
    // spelling. The cases below are one digit short, one too long, and of the right length with a
    // letter that is no hex digit.
    EXPECT_EQ(parse_chunk_id("0A" + std::string(60, '0') + "F0"), std::nullopt);
    EXPECT_EQ(parse_chunk_id(std::string(63, '0')), std::nullopt);
    EXPECT_EQ(parse_chunk_id(std::string(65, '0')), std::nullopt);
    EXPECT_EQ(parse_chunk_id(std::string(63, '0') + "g"), std::nullopt);
}

TEST(ProjectDocument, NumbersThatCouldNotBeReadBackAreRefused) {
    LoadedProject loaded;
    loaded.project.comps.push_back(comp(1));
    mut(loaded.project.comps, 0).duration = kInf;
    EXPECT_EQ(document_text(loaded), "error: the project is invalid: the value of `duration` is not a finite number");
    // Each fault is repaired before the next is put in. Otherwise the last check could pass on the
    // composition's `duration`, whose error reads the same as the asset's.
    mut(loaded.project.comps, 0).duration = 1;
    mut(loaded.project.comps, 0).work_area = {{0, kInf}};
    EXPECT_EQ(document_text(loaded), "error: the project is invalid: the value of `work_area` is not a finite number");
    mut(loaded.project.comps, 0).work_area.reset();
    loaded.project.assets.push_back(Asset{.id = 1, .duration = -kInf});
    EXPECT_EQ(document_text(loaded), "error: the project is invalid: the value of `duration` is not a finite number");
}

// `pair_to_value` reports no failure and puts null in place of the number. A caller that needs a
// refusal, as for `work_area`, has to check the numbers itself.
TEST(ProjectDocument, PairsHoldNullForNumbersThatAreNotFinite) {
    EXPECT_EQ(platform::json::dump(pair_to_value(1, kNan)), "[1.0,null]");
}

}  // namespace
