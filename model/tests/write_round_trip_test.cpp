// Documents read, written and read again: the same project, and the same bytes when
// written a second time.

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "expected_matchers.hpp"
#include "model/read/effect_reader.hpp"
#include "model/read/layer_reader.hpp"
#include "model/read/project_reader.hpp"
#include "model/read/shape_reader.hpp"
#include "model/write/effect_write.hpp"
#include "model/write/layer_write.hpp"
#include "model/write/project_write.hpp"
#include "model/write/shape_write.hpp"
#include "platform/json_tree_writer.hpp"
#include "platform/json_writer.hpp"
#include "read_support.hpp"

using platform::testing::Succeeded;

namespace {

using namespace model;
using namespace model::write;
using platform::json::Value;

// The fixture as a container would hand it over: every chunk it names holds a picture.
UnpackedProject unpacked_fixture(const std::string& name) {
    UnpackedProject source;
    auto parsed = platform::json::parse(model::test::fixture(name));
    EXPECT_TRUE(parsed) << name;
    // A parse failure is recorded with EXPECT, since a fatal ASSERT works only in functions that
    // return void; the document then stays as it was default-constructed.
    if (parsed) source.document = std::move(*parsed);
    source.manifest.json = Value::object();
    source.manifest.json["format"] = 1;
    const Value& assets = std::as_const(source.document)["project"]["assets"];
    for (const auto& asset : assets) {
        if (!asset.contains("embedded")) continue;
        // The chunk's name spells its id in hexadecimal, two digits a byte: "0aff..." gives id[0]
        // = 10 and id[1] = 255. Digits beyond the id's length are ignored; a name too short to
        // give every byte a digit makes substr or stoi throw.
        const std::string chunk(asset["embedded"]["chunk"].str());
        ChunkId id{};
        for (std::size_t i = 0; i < id.size(); ++i)
            id[i] = static_cast<std::uint8_t>(std::stoi(chunk.substr(2 * i, 2), nullptr, 16));
        source.chunks[id] = std::make_shared<const Bytes>(Bytes{0x89, 'P', 'N', 'G'});
    }
    return source;
}

// Hands a written payload straight back to the reader with no container file between. The braces
// fill manifest, document and chunks by position, and of each written chunk only the id and bytes
// are carried over.
UnpackedProject unpacked(const DocumentPayload& payload) {
    UnpackedProject source{payload.manifest, payload.document, {}};
    for (const auto& [id, chunk] : payload.chunks) source.chunks[id] = chunk.bytes;
    return source;
}

// The parameter is a fixture's file name; each TEST_P of this suite runs once for every name in
// the INSTANTIATE list.
class RoundTrip : public ::testing::TestWithParam<const char*> {};

// Goes from `first` to `written` to `second` to `again`. Comparing the projects catches a field
// lost on the way; comparing the written documents catches output that changes between saves
// although the projects are equal.
TEST_P(RoundTrip, ReadWriteReadKeepsTheProjectAndWritingAgainKeepsTheBytes) {
    auto first = read_project_container(unpacked_fixture(GetParam()));
    ASSERT_THAT(first, Succeeded());
    auto written = project_to_value(*first);
    ASSERT_THAT(written, Succeeded());
    auto second = read_project_container(unpacked(*written));
    ASSERT_THAT(second, Succeeded()) << platform::json::dump(written->document);
    EXPECT_TRUE(second->project == first->project);
    EXPECT_TRUE(second->extra == first->extra);
    EXPECT_TRUE(second->manifest == first->manifest);

    auto again = project_to_value(*second);
    ASSERT_TRUE(again);
    EXPECT_EQ(platform::json::dump(again->document), platform::json::dump(written->document));
    // The dump covers the document alone, so the chunks need a comparison of their own.
    EXPECT_EQ(again->chunks, written->chunks);

    // Streamed as text, the document is the same bytes as the printed tree.
    platform::json::Writer text;
    // The text goes into `text` while the call returns the chunks, so both are compared with what
    // project_to_value gave for the same project.
    auto chunks = write_project_document(*first, text);
    ASSERT_THAT(chunks, Succeeded());
    EXPECT_EQ(text.text(), platform::json::dump(written->document));
    EXPECT_EQ(*chunks, written->chunks);
}

// The written document of each fixture, byte for byte, is kept beside it.
TEST_P(RoundTrip, WrittenDocumentKeepsItsBytes) {
    auto loaded = read_project_container(unpacked_fixture(GetParam()));
    ASSERT_THAT(loaded, Succeeded());
    auto written = project_to_value(*loaded);
    ASSERT_THAT(written, Succeeded());
    const std::string name = GetParam();
    // Cuts the five characters of ".json", so "full_project.json" becomes
    // "full_project.written.json"; every fixture name must therefore end in that extension. The
    // kept file holds the dump plus one final newline.
    const std::string kept = name.substr(0, name.size() - 5) + ".written.json";
    EXPECT_EQ(platform::json::dump(written->document) + "\n", model::test::fixture(kept));
}

// Each layer alone is the same object as inside the document, and reads back equal; so
// do its effects and its shape items through their own readers.
TEST_P(RoundTrip, SingleRecordsReadBackEqual) {
    auto loaded = read_project_container(unpacked_fixture(GetParam()));
    ASSERT_THAT(loaded, Succeeded());
    auto written = project_to_value(*loaded);
    ASSERT_TRUE(written);
    const auto& comps = loaded->project.comps;
    for (std::size_t c = 0; c < comps.size(); ++c) {
        for (std::size_t l = 0; l < comps[c].layers.size(); ++l) {
            const Layer& layer = comps[c].layers[l];
            auto object = layer_to_value(layer);
            ASSERT_TRUE(object);
            // Comparing text checks the order of keys as well as the values. The indices agree
            // only while the writer keeps comps and layers in project order.
            EXPECT_EQ(platform::json::dump(*object),
                      platform::json::dump(written->document["project"]["comps"][c]["layers"][l]));
            auto back = layer_from_value(*object);
            ASSERT_TRUE(back) << back.error().message;
            EXPECT_TRUE(*back == layer) << "layer " << layer.id;

            for (const auto& node : layer.effects) {
                auto effect = serialize_effect(node);
                ASSERT_TRUE(effect);
                // The reader takes a list, so the one effect is wrapped in an array and expected
                // back at index 0.
                const Value list[] = {*effect};
                auto read = read_effect_list(list, {.null_text = "null"}, std::size(list));
                ASSERT_TRUE(read) << read.error().message << "\n" << platform::json::dump(*effect);
                EXPECT_TRUE(read->at(0) == node) << platform::json::dump(*effect);
            }
            if (const auto* shape = std::get_if<content::Shape>(&layer.content)) {
                // put_items_field writes a key with its value, which needs an open object around
                // it; the holder supplies one, and `items` is then taken out for the reader.
                platform::json::TreeWriter holder;
                holder.begin_object();
                ASSERT_TRUE(put_items_field(holder, shape->items));
                holder.end_object();
                const Value holder_value = std::move(holder).take();
                auto items = shape_items_from_buffered(holder_value["items"]);
                ASSERT_TRUE(items) << items.error().message;
                EXPECT_TRUE(*items == shape->items);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTrip, ::testing::Values("full_project.json", "write/every_form.json"),
                         [](const auto& c) {
                             std::string name = c.param;
                             for (char& ch : name) {
                                 // Test names may hold only letters, digits and underscores:
                                 // "write/every_form.json" becomes "write_every_form_json". The
                                 // cast is needed because isalnum is undefined for negative char
                                 // values.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// A project with embedded files, made in memory: their bytes come back through the chunks.
TEST(RoundTripEmbedded, PayloadsComeBackThroughTheChunks) {
    // Every fixture chunk holds the same four bytes, while these payloads differ in length (two
    // bytes and none), so bytes attached to the wrong asset show up.
    LoadedProject loaded;
    loaded.project.assets.push_back(
        Asset{.id = 1, .name = "a.png", .embedded = Embedded{"image/png", std::make_shared<const Bytes>(Bytes{1, 2})}});
    loaded.project.assets.push_back(Asset{.id = 2, .path = "/b.png"});
    // An embedded file with no type and no bytes must still come back as embedded, unlike asset 2,
    // which has only a path.
    loaded.project.assets.push_back(Asset{.id = 3, .embedded = Embedded{"", std::make_shared<const Bytes>(Bytes{})}});
    auto written = project_to_value(loaded);
    ASSERT_TRUE(written);
    auto back = read_project_container(unpacked(*written));
    ASSERT_THAT(back, Succeeded());
    EXPECT_TRUE(back->project == loaded.project);
}

}  // namespace
