/*
 * Checks the exact bytes of encoded layer records, and the errors that writing a document gives
 * once its pixels are gone. The record tests encode a single PsdWriteRecord through layer_info,
 * then compare fixed offsets or search for whole blocks. The LostTiles test builds layers on a
 * file-backed store, empties the scratch file behind the store's back and expects write_psd to
 * name the layers hit, so the layers must exist before the file is cut.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "expected_matchers.hpp"
#include "platform/private_folder.hpp"
#include "psd/layer_info_writer.hpp"
#include "psd/psd_writer.hpp"
#include "psd_builders.hpp"
#include "raster-core/tiled_region.hpp"

using platform::testing::FailsWith;

namespace {

using namespace pictures::psd;
using namespace ::psd;
using pictures::testing::bytes;

// The range is not checked: at + n must not exceed b.size().
Buffer slice(const Buffer& b, std::size_t at, std::size_t n) {
    return Buffer(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + n));
}

Buffer layer_info(const PsdWriteRecord& record, bool psb) {
    FlatLayers flat;
    flat.push(record, std::nullopt, std::nullopt);
    Buffer out;
    auto info = encode_layer_info(flat, pictures::ColorSpaceKind::Rgb, 1, psb);
    // ASSERT_TRUE needs a void function, so a failed encoding is recorded here and an empty buffer
    // is returned.
    EXPECT_TRUE(info);
    if (info) info->append_to(out);
    return out;
}

TEST(LayerRecords, GroupEndMarker) {
    PsdWriteRecord marker;
    marker.name = "</Layer group>";
    marker.section = 32;
    const Buffer out = layer_info(marker, false);
    EXPECT_EQ(slice(out, 0, 2), bytes({0xFF, 0xFF}));  // one record, merged alpha
    EXPECT_EQ(slice(out, 2, 16), Buffer(16, 0));  // no rectangle
    EXPECT_EQ(slice(out, 18, 2), bytes({0, 4}));
    EXPECT_EQ(slice(out, 20, 6), bytes({0xFF, 0xFF, 0, 0, 0, 2}));
    // Offset 54 is 20 + 4 channels × 6 bytes = 44, then signature and blend key (8), opacity (1)
    // and clipping (1).
    EXPECT_EQ(out[54], 0x18);  // flags after blend, opacity, clipping
    const Buffer lsct = bytes({'8', 'B', 'I', 'M', 'l', 's', 'c', 't', 0, 0, 0, 4, 0, 0, 0, 3});
    EXPECT_NE(std::search(out.begin(), out.end(), lsct.begin(), lsct.end()), out.end());
    EXPECT_EQ(out.size() % 4, 0u);
    // Four empty channels of two bytes each end the information.
    EXPECT_EQ(std::count(out.end() - 8, out.end(), 0), 8);
}

TEST(LayerRecords, OwnBlocksWinAndWideLengthsInPsb) {
    PsdWriteRecord r;
    r.name = "A";
    r.fill_opacity = 128;
    // The record brings its own luni block although it also has a name, so the output must hold
    // one luni, not two.
    r.extra_blocks = {{fourcc("luni"), bytes({0, 0, 0, 0})}, {fourcc("Lr16"), bytes({1, 2})}};
    for (const bool psb : {false, true}) {
        const Buffer out = layer_info(r, psb);
        const Buffer luni = bytes({'l', 'u', 'n', 'i'});
        std::size_t count = 0;
        for (auto it = out.begin(); (it = std::search(it, out.end(), luni.begin(), luni.end())) != out.end(); ++it) {
            ++count;
        }
        EXPECT_EQ(count, 1u);
        // Fill opacity 128 is 0x80 in the first of four data bytes; this length stays four bytes
        // wide in PSB too, unlike that of Lr16.
        const Buffer iopa = bytes({'i', 'O', 'p', 'a', 0, 0, 0, 4, 0x80, 0, 0, 0});
        EXPECT_NE(std::search(out.begin(), out.end(), iopa.begin(), iopa.end()), out.end());
        const Buffer lr16 = psb ? bytes({'L', 'r', '1', '6', 0, 0, 0, 0, 0, 0, 0, 2, 1, 2})
                                : bytes({'L', 'r', '1', '6', 0, 0, 0, 2, 1, 2});
        EXPECT_NE(std::search(out.begin(), out.end(), lr16.begin(), lr16.end()), out.end()) << psb;
        // Channel -1's length: u32 in PSD, u64 in PSB.
        EXPECT_EQ(slice(out, 20, 2), bytes({0xFF, 0xFF}));
        // Big-endian, so in PSB the low half of the eight-byte length starts four bytes later, at
        // 26.
        EXPECT_EQ(slice(out, 22 + (psb ? 4 : 0), 4), bytes({0, 0, 0, 2}));
    }
}

TEST(LayerRecords, PascalNameCountsCharactersLikeTheUnicodeName) {
    PsdWriteRecord r;
    // The byte after 0xC3 is no continuation byte, so only 0xC3 is replaced and the parenthesis
    // must survive.
    r.name = "a\xC3(b\xF0\x9F\x98\x80";  // a stray lead byte, then a four-byte character
    const Buffer out = layer_info(r, false);
    const Buffer pascal = bytes({5, 'a', '?', '(', 'b', '?'});
    EXPECT_NE(std::search(out.begin(), out.end(), pascal.begin(), pascal.end()), out.end());
    // 18 is the four-byte count plus 7 × 2 bytes; the four-byte character takes two of those units
    // but a single '?' in the Pascal name.
    const Buffer luni = bytes({'l', 'u', 'n', 'i', 0, 0, 0, 18, 0, 0, 0, 7, 0, 'a', 0xFF, 0xFD, 0, '(', 0, 'b'});
    EXPECT_NE(std::search(out.begin(), out.end(), luni.begin(), luni.end()), out.end());
}

// A store whose tiles all live in its scratch file, which a test can cut short.
class LostTiles : public ::testing::Test {
protected:
    void SetUp() override {
        document_.store = raster_core::TileStore::make(folder_.path(), 1);
        document_.width = document_.height = 8;
    }

    raster_core::PsdLayer layer(std::string name) {
        raster_core::TiledImage picture(document_.store, 0, true, pictures::ColorSpaceKind::Rgb,
                                        pictures::SampleKind::U8);
        EXPECT_TRUE(raster_core::write_region(picture, 0, 0, pictures::new_float_image(4, 4, 4, 1.0f)));
        raster_core::PsdLayer l{raster_core::content::Pixels{picture}};
        l.name = std::move(name);
        return l;
    }

    void cut_scratch_file() {
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
            // The slash keeps a sibling folder with the same prefix from matching; a prefix test
            // also still matches when Linux appends " (deleted)" to the target of an unlinked
            // file.
            if (!error && target.rfind(folder_.path().string() + "/", 0) == 0) {
                ASSERT_EQ(::ftruncate(std::stoi(entry.path().filename()), 0), 0);
                return;
            }
        }
        FAIL() << "no scratch file";
    }

    // Declared before document_ so that it is destroyed after it, once the document has let go of
    // its store.
    const platform::PrivateFolder folder_ = platform::PrivateFolder::create("psd-lost").value();
    raster_core::PsdDocument document_;
};

TEST_F(LostTiles, NameTheLayersInTreeOrder) {
    raster_core::PsdLayer group{raster_core::content::Group{{layer("B")}, true}};
    group.name = "G";
    document_.layers = {layer("A"), group};
    cut_scratch_file();
    for (int pass = 0; pass < 2; ++pass) {  // lost while writing, then already lost
        auto written = write_psd(document_);
        ASSERT_THAT(written, FailsWith("some pixels could not be read back from the scratch file (A, B)"));
    }
    // The loss stays with the store: with no layer left to name, writing still fails and blames an
    // earlier edit.
    document_.layers.clear();
    auto written = write_psd(document_);
    ASSERT_THAT(written, FailsWith("some pixels could not be read back from the scratch file (an earlier edit)"));
}

}  // namespace
