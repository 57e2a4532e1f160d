// The bounded font table readers: character maps, family names, collections, colour
// tables and metrics, on tables built byte by byte.
#include <gtest/gtest.h>

#include "charmap.hpp"
#include "colour_tables.hpp"
#include "face_metrics.hpp"
#include "name_table.hpp"
#include "sfnt_builder.hpp"
#include "sfnt_directory.hpp"

namespace text_engine {
namespace {

using testing::ByteWriter;

CharmapSubtable subtable(const std::vector<std::uint8_t>& bytes, bool symbol = false, bool mac_roman = false) {
    return {FontBytes(bytes), symbol, mac_roman};
}

TEST(CharmapLookup, FollowsEachFormat) {
    // U+F041 -> 36 through idDelta; 'a'..'c' through the glyph array; idDelta -1 maps c to c - 1.
    const auto symbol =
        testing::format4({{0xF041, 0xF041, static_cast<std::uint16_t>(36 - 0xF041), 0}, {0xFFFF, 0xFFFF, 1, 0}});
    // The delta wraps modulo 65536: 36 - 0xF041 is stored as 0x0FE3, and 0xF041 + 0x0FE3 =
    // 0x10024, which leaves 0x24, or 36.
    EXPECT_EQ(charmap_lookup(subtable(symbol, true), 0xF041), 36u);
    // The retry adds 0xF000, so U+0041 is looked up as U+F041. It depends on the symbol flag, as
    // the next line shows with the same bytes.
    EXPECT_EQ(charmap_lookup(subtable(symbol, true), U'A'), 36u) << "the symbol retry";
    EXPECT_EQ(charmap_lookup(subtable(symbol, false), U'A'), std::nullopt);

    const auto minus_one = testing::format4({{0x100, 0x1FF, 0xFFFF, 0}, {0xFFFF, 0xFFFF, 1, 0}});
    // 0xFFFF acts as -1 in 16 bits: 0x150 + 0xFFFF = 0x1014F, which is cut to 0x14F.
    EXPECT_EQ(charmap_lookup(subtable(minus_one), 0x150), 0x14Fu);

    // Segment 0 uses the array: idRangeOffset = 2 * (segCount - 0) reaches its first entry.
    const auto ranged = testing::format4({{U'a', U'c', 0, 4}, {0xFFFF, 0xFFFF, 1, 0}}, {7, 0, 9});
    // With two segments the offset is 2 * 2 = 4 bytes, just past the idRangeOffset array, so 'a',
    // 'b' and 'c' read entries 0, 1 and 2.
    EXPECT_EQ(charmap_lookup(subtable(ranged), U'a'), 7u);
    EXPECT_EQ(charmap_lookup(subtable(ranged), U'b'), std::nullopt) << "glyph 0 in the array maps nothing";
    EXPECT_EQ(charmap_lookup(subtable(ranged), U'c'), 9u);

    const auto groups12 = testing::format12(12, {{0x1F600, 0x1F64F, 1000}});
    const auto groups13 = testing::format12(13, {{0x1F600, 0x1F64F, 1000}});
    // Format 12 adds the distance from the start of the group, 1000 + 1, while format 13 gives the
    // whole group the same glyph.
    EXPECT_EQ(charmap_lookup(subtable(groups12), 0x1F601), 1001u);
    EXPECT_EQ(charmap_lookup(subtable(groups13), 0x1F601), 1000u);
    EXPECT_EQ(charmap_lookup(subtable(groups12), 0x1F650), std::nullopt);

    ByteWriter format0;
    // Three 16-bit header fields and 256 one-byte entries make the 262 bytes stated as the length.
    format0.u16(0).u16(262).u16(0);
    for (int i = 0; i < 256; ++i) format0.u8(i == 0x41 ? 5 : 0);
    EXPECT_EQ(charmap_lookup(subtable(format0.bytes), U'A'), 5u);
    format0.bytes.pop_back();  // 261 bytes
    // The entry for 'A' is still present, but a table short by one byte is refused as a whole.
    EXPECT_EQ(charmap_lookup(subtable(format0.bytes), U'A'), std::nullopt);
}

TEST(CharmapLookup, TruncatedOrHostileSubtablesMapNothing) {
    auto full = testing::format4({{U'a', U'c', 0, 4}, {0xFFFF, 0xFFFF, 1, 0}}, {7, 8, 9});
    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        // Each prefix gets its own vector, so the bytes after the cut are not in the buffer being
        // read.
        const std::vector<std::uint8_t> part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        const auto glyph = charmap_lookup(subtable(part), U'c');
        // A cut may lose the mapping but must not produce a different glyph from misread bytes.
        EXPECT_TRUE(!glyph || *glyph == 9u) << "cut at " << cut;
    }
    // Group and entry counts far beyond the data.
    ByteWriter groups;
    // The one group present spans every code point and would map 'a', yet the impossible count of
    // 0xFFFFFFFF makes the lookup give nothing instead of using the groups that fit.
    groups.u16(12).u16(0).u32(0).u32(0).u32(0xFFFFFFFF).u32(0).u32(0x10FFFF).u32(1);
    EXPECT_EQ(charmap_lookup(subtable(groups.bytes), U'a'), std::nullopt);
    ByteWriter trimmed;
    // Glyph 3 is there for code point 0, but the count claims 0xFFFFFFFF entries. At two bytes
    // each, that size would wrap in 32-bit arithmetic and seem smaller than it is.
    trimmed.u16(10).u16(0).u32(0).u32(0).u32(0).u32(0xFFFFFFFF).u16(3);
    EXPECT_EQ(charmap_lookup(subtable(trimmed.bytes), 0), std::nullopt);
    EXPECT_FALSE(charmap_covers(0, subtable(trimmed.bytes)));
}

TEST(CharmapCovers, TestsRangesAndRetries) {
    ByteWriter mac;  // format 0, Mac Roman: byte 0x8E is é
    mac.u16(0).u16(262).u16(0).zeros(256);
    // Every glyph entry is 0 and the character still counts as covered: for Mac Roman the question
    // is whether the encoding has a byte for it, not which glyph that byte gives.
    EXPECT_TRUE(charmap_covers(0xE9, subtable(mac.bytes, false, true)));
    EXPECT_FALSE(charmap_covers(0x0101, subtable(mac.bytes, false, true))) << "not in Mac OS Roman";
    EXPECT_FALSE(charmap_covers(0x10041, subtable(mac.bytes, false, true))) << "not A: above U+007F it is looked up";
    // The 6 skips the header. With a glyph at 0x41, cutting U+10041 down to its low byte would
    // give 7, so the 0 expected next rules that out.
    mac.bytes[6 + 0x41] = 7;
    EXPECT_EQ(charmap_lookup(subtable(mac.bytes, false, true), 0x10041), 0u) << "looked up as byte 0";

    const auto symbol =
        testing::format4({{0xF041, 0xF041, static_cast<std::uint16_t>(36 - 0xF041), 0}, {0xFFFF, 0xFFFF, 1, 0}});
    EXPECT_TRUE(charmap_covers(U'A', subtable(symbol, true)));
    EXPECT_FALSE(charmap_covers(U'B', subtable(symbol, true)));

    ByteWriter format6;
    format6.u16(6).u16(0).u16(0).u16(U'x').u16(2).u16(0).u16(0);  // glyph 0 still counts: range only
    EXPECT_TRUE(charmap_covers(U'y', subtable(format6.bytes)));
    EXPECT_FALSE(charmap_covers(U'z', subtable(format6.bytes)));
    // The glyph of 'x' ends at byte 12 and still fits, but the array needs 10 + 2 * 2 = 14 bytes,
    // so the range is refused entirely.
    format6.bytes.resize(12);  // the array needs 14 bytes
    EXPECT_FALSE(charmap_covers(U'x', subtable(format6.bytes)));

    ByteWriter format8;  // never covers, even when large enough
    // 2 + 8206 = 8208 bytes is the full fixed header of format 8, so the refusal cannot be put
    // down to a short table.
    format8.u16(8).zeros(8206);
    EXPECT_FALSE(charmap_covers(U'a', subtable(format8.bytes)));
    EXPECT_FALSE(charmap_covers(U'a', subtable({0})));
}

TEST(ChooseCharmap, PrefersFullUnicodeAndRecordsSymbolAndMacRoman) {
    const auto cmap_with = [](std::vector<std::pair<std::uint16_t, std::uint16_t>> keys) {
        ByteWriter w;
        w.u16(0).u16(static_cast<std::uint32_t>(keys.size()));
        // All records point to the same subtable right after the record list, at 4 + 8 * 2 = 20
        // for two keys. The choice can therefore rest only on the platform and encoding pairs.
        const std::uint32_t sub = 4 + 8 * static_cast<std::uint32_t>(keys.size());
        for (auto [platform, encoding] : keys) w.u16(platform).u16(encoding).u32(sub);
        w.raw(testing::format4({{0xFFFF, 0xFFFF, 1, 0}}));
        return testing::sfnt_file({{"cmap", w.bytes}});
    };
    const auto choose = [](const std::vector<std::uint8_t>& file) {
        const FontBytes bytes(file);
        return choose_charmap(bytes, *read_face_directory(bytes, 0));
    };
    // The Windows Unicode record wins although the Mac one comes first. Below, Mac Roman is taken
    // when it stands alone, a Windows symbol map is preferred to it, and an unknown platform gives
    // no map.
    EXPECT_FALSE(choose(cmap_with({{1, 0}, {3, 1}}))->mac_roman);
    EXPECT_TRUE(choose(cmap_with({{1, 0}}))->mac_roman);
    EXPECT_TRUE(choose(cmap_with({{1, 0}, {3, 0}}))->symbol);
    EXPECT_FALSE(choose(cmap_with({{7, 7}})).has_value());
}

TEST(FamilyNames, PreferTypographicNamesInUsEnglish) {
    const auto names = family_names(FontBytes(testing::name_table({
        {3, 1, 0x0411, 16, testing::utf16be(u"\u30D2\u30E9\u30AE\u30CE")},
        {3, 1, 0x0409, 1, testing::utf16be(u"Sans Bold")},
        {3, 1, 0x0409, 16, testing::utf16be(u"Sans")},
        {1, 0, 0, 16, {'S', 0x8E, 'v'}},  // Mac Roman é
    })));
    // Name ID 16 is present, so the ID 1 name "Sans Bold" is left out. US English moves to the
    // front from second place and the others keep their record order.
    EXPECT_EQ(names, (std::vector<std::string>{"Sans", "\u30D2\u30E9\u30AE\u30CE", "S\u00E9v"}));
    const auto fallback = family_names(FontBytes(testing::name_table({
        {3, 1, 0x0407, 1, testing::utf16be(u"Erste")},
        {3, 1, 0, 1, testing::utf16be(u"Zero \U0001F600")},
    })));
    // There is no ID 16 and no US English here, so ID 1 is used. The surrogate pair must decode to
    // one code point.
    EXPECT_EQ(fallback.front(), "Zero \U0001F600") << "language 0 before the first record";
}

TEST(FamilyNames, TruncatedTablesGiveWhatFits) {
    auto table = testing::name_table({{3, 1, 0x0409, 1, testing::utf16be(u"Sans")}});
    // The bound includes the full size, so the last round checks the whole table and the earlier
    // ones the cuts. A cut inside the string drops the name instead of shortening it.
    for (std::size_t cut = 0; cut <= table.size(); ++cut) {
        const std::vector<std::uint8_t> part(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(cut));
        const auto names = family_names(FontBytes(part));
        EXPECT_EQ(names.empty(), cut < table.size()) << "cut at " << cut;
    }
}

TEST(FaceLocations, KeepsCollectionMembersWithSfntHeaders) {
    ByteWriter ttc;
    // The header takes 12 + 3 * 4 = 24 bytes, so the members are OTTO at 24, wOFF at 28 and one
    // far outside the 32-byte file. Only OTTO is an sfnt header.
    ttc.u32(font_tag("ttcf")).u32(0x00010000).u32(3).u32(24).u32(28).u32(0xFFFFFF00);
    ttc.u32(font_tag("OTTO")).u32(font_tag("wOFF"));
    const auto faces = face_locations(ttc.view());
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].index, 0u);
    EXPECT_EQ(faces[0].offset, 24u);

    ByteWriter huge;  // a member count the file cannot hold
    huge.u32(font_tag("ttcf")).u32(0x00010000).u32(0xFFFFFFFF).u32(16).u32(0x00010000);
    // Unlike the character map counts, an oversized member count does not void the collection: the
    // member at offset 16 is still found.
    EXPECT_EQ(face_locations(huge.view()).size(), 1u);
    EXPECT_TRUE(face_locations(FontBytes()).empty());
}

TEST(ColourFace, NeedsColrOrAStrikeListThatFits) {
    const auto colour = [](const std::string& tag, const std::vector<std::uint8_t>& table) {
        const auto file = testing::sfnt_file({{tag, table}});
        const FontBytes bytes(file);
        return is_colour_face(bytes, *read_face_directory(bytes, 0));
    };
    EXPECT_TRUE(colour("COLR", {}));
    // The list needs 8 + 4 bytes per strike, 12 for one. The strike offset of 0 does not matter,
    // since only the room for the list is checked.
    EXPECT_TRUE(colour("sbix", ByteWriter().u16(1).u16(0).u32(1).u32(0).bytes));
    EXPECT_FALSE(colour("sbix", ByteWriter().u16(1).u16(0).u32(2).u32(0).bytes)) << "two strikes, room for one";
    EXPECT_FALSE(colour("CBLC", ByteWriter().u32(0x30000).u32(0).bytes)) << "no strikes";
    // The header is 8 bytes and a strike record 48, so one strike needs 56 bytes. The EBLC case
    // below is one byte short.
    EXPECT_TRUE(colour("CBLC", ByteWriter().u32(0x30000).u32(1).zeros(48).bytes));
    EXPECT_FALSE(colour("EBLC", ByteWriter().u32(0x20000).u32(1).zeros(47).bytes));
}

TEST(FaceMetrics, ChooseTheFirstSetThatApplies) {
    struct Case {
        const char* label;
        RawFaceMetrics raw;
        float ascent, descent, gap;
    };
    // Descents below the baseline are negative in the header and typographic records but positive
    // in the Windows one, and they come out positive. Records of zeros count as absent, and a
    // negative gap becomes 0. With nothing usable, the em is split 0.8 to 0.2. An em of 8 is
    // raised to 16, which gives 12.8 and 3.2.
    const Case cases[] = {
        {"typographic when asked for",
         {1000, LineMetricsRecord{900, -300, 10}, LineMetricsRecord{800, -200, 0}, PairRecord{1000, 400}, true},
         800,
         200,
         0},
        {"header of zeros",
         {1000, LineMetricsRecord{0, 0, 0}, LineMetricsRecord{800, -200, 0}, PairRecord{900, 300}, false},
         800,
         200,
         0},
        {"Windows only", {1000, std::nullopt, LineMetricsRecord{0, 0, 0}, PairRecord{900, 300}, false}, 900, 300, 0},
        {"negative gap", {1000, LineMetricsRecord{700, -300, -50}}, 700, 300, 0},
        {"nothing", {1000}, 800, 200, 0},
        {"tiny em", {8}, 12.8f, 3.2f, 0},
    };
    for (const Case& c : cases) {
        FaceInstance f;
        choose_metrics(c.raw, f);
        EXPECT_FLOAT_EQ(f.ascent, c.ascent) << c.label;
        EXPECT_FLOAT_EQ(f.descent, c.descent) << c.label;
        EXPECT_FLOAT_EQ(f.line_gap, c.gap) << c.label;
    }
}

TEST(FaceMetrics, FillDecorationDefaults) {
    FaceInstance f;
    RawFaceMetrics raw{1000};
    raw.underline = PairRecord{-50, 0.4f};
    raw.superscript = PairRecord{0, 500};
    raw.subscript = PairRecord{650, -140};
    choose_metrics(raw, f);
    EXPECT_FLOAT_EQ(f.cap_height, 720);
    EXPECT_FLOAT_EQ(f.x_height, 480);
    EXPECT_FLOAT_EQ(f.underline_thickness, 1) << "raised to 1";
    EXPECT_FLOAT_EQ(f.strikeout_position, 300);
    // The zero size also discards the offset of 500 given beside it, so the default of 0.35
    // appears instead of 0.5.
    EXPECT_FLOAT_EQ(f.superscript_scale, 0.65f) << "a y size of 0 takes the defaults";
    EXPECT_FLOAT_EQ(f.superscript_offset, 0.35f);
    EXPECT_FLOAT_EQ(f.subscript_scale, 0.65f);
    // The record holds -140, and the offset is kept without its sign as a fraction of the em: 140
    // / 1000.
    EXPECT_FLOAT_EQ(f.subscript_offset, 0.14f);
}

}  // namespace
}  // namespace text_engine
