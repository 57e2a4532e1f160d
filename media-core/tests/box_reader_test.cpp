/*
 * Runs read_movie_boxes over movies built byte by byte and checks either the summary's fields or
 * the outcome as one string, "ok" or the error's display text. walk reads a file held in memory,
 * failure turns its result into that string, and ZeroTailSource supplies a file far larger than
 * the bytes kept for it. Since the expected text names the reason, a file refused by the wrong
 * check still fails its test. Limits are probed at their last allowed value and one past it.
 */
#include <gtest/gtest.h>

#include "box_builder.hpp"
#include "expected_matchers.hpp"
#include "media-core/box_reader.hpp"
#include "media-core/codec_ids.hpp"

using platform::testing::Succeeded;

namespace {

using namespace media_core;
using namespace media_core::testing;

tl::expected<BoxSummary, MediaError> walk(const Bytes& file) {
    MemorySource source(file);
    return read_movie_boxes(source, file.size(), {});
}

std::string outcome(const tl::expected<BoxSummary, MediaError>& r) {
    return r ? std::string("ok") : r.error().display();
}

std::string failure(const Bytes& file) { return outcome(walk(file)); }

// 30 samples of 1001 units make the 30030 units that mdhd declares. stbl_extra lands inside the
// sample table after stts, so a test can add one more table to a track that is otherwise complete.
Bytes video_track(const Bytes& stbl_extra = {}, std::uint16_t language = 0x55C4) {
    return track(tkhd(1), "vide", mdhd(30000, 30030, language),
                 cat({visual_stsd("avc1", 64, 48), stts({{30, 1001}}), stbl_extra}));
}

// Bytes held in memory followed by zeros up to `size`, so a file can end in a box larger
// than what the test keeps.
class ZeroTailSource final : public ByteSource {
public:
    ZeroTailSource(const Bytes& head, std::uint64_t size) : head_(head), size_(size) {}
    tl::expected<void, MediaError> read_exact(std::uint64_t offset, std::span<std::uint8_t> out) override {
        // Comparing the offset first keeps size_ - offset from wrapping below zero, and
        // subtracting avoids the overflow that offset + out.size() could hit.
        if (offset > size_ || out.size() > size_ - offset)
            return tl::unexpected(MediaError::io(unexpected_end_of_file()));
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = offset + i < head_.size() ? head_[offset + i] : 0;
        return {};
    }

private:
    // Held by reference, so the head must outlive the source and must not be a temporary.
    const Bytes& head_;
    std::uint64_t size_;
};

// A movie whose last box is a movie header of `payload` bytes, all but its start zeros.
std::string large_header_walk(std::uint64_t payload) {
    Bytes head = box("ftyp", cat({text("isom"), zeros(4)}));
    const Bytes trak = track(tkhd(1), "vide", mdhd(600, 600), visual_stsd("avc1", 64, 48));
    // The moov size is written by hand because its last child is never held in full: 8 bytes for
    // its own header, the track, 8 for the mvhd header, then the payload.
    put(head, 8 + trak.size() + 8 + payload, 4);
    put_text(head, "moov");
    head = cat({head, trak, be({{8 + payload, 4}}), text("mvhd")});
    // head now ends right after the mvhd header, so the source supplies that whole payload as
    // zeros and the file ends with it.
    ZeroTailSource source(head, head.size() + payload);
    return outcome(read_movie_boxes(source, head.size() + payload, {}));
}

Bytes boxes_of(std::size_t n, std::string_view type) {
    const Bytes one = box(type, {});
    Bytes out;
    out.reserve(n * one.size());
    for (std::size_t i = 0; i < n; ++i) out.insert(out.end(), one.begin(), one.end());
    return out;
}

TEST(BoxReader, ReadsAVideoTrack) {
    // The mvhd payload has version 0, so its two times take 4 bytes each before timescale and
    // duration. Language 0x15C7 unpacks to 5, 14 and 7, which is "eng".
    const auto summary =
        walk(movie(cat({box("mvhd", cat({zeros(4), zeros(8), be({{600, 4}, {1200, 4}})})), video_track({}, 0x15C7)})));
    ASSERT_THAT(summary, Succeeded());
    EXPECT_EQ(summary->major_brand, four_cc("isom"));
    EXPECT_EQ(summary->movie_timescale, 600u);
    EXPECT_EQ(summary->movie_duration, 1200u);
    ASSERT_EQ(summary->tracks.size(), 1u);
    const BoxTrack& t = summary->tracks[0];
    EXPECT_EQ(t.track_id, 1u);
    EXPECT_EQ(t.handler, four_cc("vide"));
    EXPECT_EQ(t.sample_format, four_cc("avc1"));
    EXPECT_EQ(t.width, 64u);
    EXPECT_EQ(t.height, 48u);
    EXPECT_EQ(t.media_timescale, 30000u);
    EXPECT_EQ(t.language, "eng");
    EXPECT_EQ(t.matrix[0], 65536);
    ASSERT_EQ(t.time_to_sample.size(), 1u);
    EXPECT_EQ(t.time_to_sample[0].delta, 1001u);
}

TEST(BoxReader, BoxSizes) {
    const Bytes good = movie(video_track());
    struct Case {
        const char* label;
        Bytes file;
        const char* result;
    };
    // The broken boxes with odd sizes follow a complete movie, so they are reached only if the
    // walk goes on after moov. Size 1 announces a 16-byte header with a 64-bit size, but 12 bytes
    // are left. Size 7 is less than the 8-byte header itself. Size 64 claims more than the 16
    // bytes that remain.
    const Case cases[] = {
        {"size 0 runs to the end", cat({good, be({{0, 4}}), text("free"), zeros(100)}), "ok"},
        {"size 1 with fewer than 16 bytes left", cat({good, be({{1, 4}}), text("wide"), zeros(4)}),
         "damaged media data: a box is cut short"},
        {"size 7", cat({good, be({{7, 4}}), text("skip")}), "damaged media data: box skip has an impossible size"},
        {"size past the end", cat({good, be({{64, 4}}), text("free"), zeros(8)}),
         "damaged media data: box free has an impossible size"},
        {"no movie box", box("ftyp", text("isom")), "damaged media data: the file has no movie header (moov)"},
        {"cut-short track header", movie(box("trak", box("tkhd", zeros(10)))),
         "damaged media data: a box is cut short"},
    };
    for (const Case& c : cases) EXPECT_EQ(failure(c.file), c.result) << c.label;
}

TEST(BoxReader, Limits) {
    // ftyp, moov and its children: 200000 boxes in all pass, one more fails.
    EXPECT_EQ(failure(movie(boxes_of(199998, "free"))), "ok");
    EXPECT_EQ(failure(movie(boxes_of(199999, "free"))), "over a limit: too many boxes");

    Bytes tracks64, tracks65;
    for (int i = 0; i < 64; ++i) tracks64 = cat({tracks64, video_track()});  // small: 64 copies
    tracks65 = cat({tracks64, video_track()});
    EXPECT_EQ(failure(movie(tracks64)), "ok");
    EXPECT_EQ(failure(movie(tracks65)), "over a limit: too many tracks");

    // 20000000 samples and table entries pass the limit; a table of that many entries
    // then runs into its short payload.
    const auto constant_sizes = [](std::uint64_t count) { return box("stsz", be({{0, 4}, {100, 4}, {count, 4}})); };
    // A nonzero common size (100 here) means that stsz carries no entries, so a count of 20000000
    // needs no further bytes and only the limit decides.
    EXPECT_EQ(failure(movie(video_track(constant_sizes(20000000)))), "ok");
    EXPECT_EQ(failure(movie(video_track(constant_sizes(20000001)))), "over a limit: too many samples");
    const auto long_table = [](std::uint64_t count) { return box("stss", be({{0, 4}, {count, 4}})); };
    EXPECT_EQ(failure(movie(video_track(long_table(20000000)))),
              "damaged media data: a sample table is shorter than its count");
    EXPECT_EQ(failure(movie(video_track(long_table(20000001)))), "over a limit: a sample table has too many entries");
    // Three offsets are declared, but only one is present.
    const Bytes short_table = box("stco", be({{0, 4}, {3, 4}, {1, 4}}));
    EXPECT_EQ(failure(movie(video_track(short_table))), "damaged media data: a sample table is shorter than its count");

    // moov counts as depth 0, trak as 1 and the 22 edts boxes as 2 to 23, which puts mdhd at 24.
    // One more wrapper pushes it to 25.
    Bytes nested = box("mdhd", zeros(30));
    for (int i = 0; i < 22; ++i) nested = box("edts", nested);
    EXPECT_EQ(failure(movie(box("trak", nested))), "ok");  // "mdhd" at depth 24
    EXPECT_EQ(failure(movie(box("trak", box("edts", nested)))), "over a limit: boxes nest too deeply");

    // 67108864 bytes is 64 MiB. The limit applies to the payload, without the 8-byte box header.
    EXPECT_EQ(large_header_walk(67108864), "ok");
    EXPECT_EQ(large_header_walk(67108865), "over a limit: box mvhd is too large to read");
}

TEST(BoxReader, TrackDetails) {
    // The first edit has media time 0xFFFFFFFF, or -1, which marks an empty edit. The start must
    // therefore come from the second one, 1001.
    const Bytes elst = box("edts", box("elst", cat({zeros(4), be({{2, 4}}), be({{0, 4}, {0xFFFFFFFF, 4}, {0, 4}}),
                                                    be({{0, 4}, {1001, 4}, {0x10000, 4}})})));
    // The pasp box asks for a ratio of 1000 to 1, which the reader is expected to leave out. In
    // the nclx body the three code points are all 1, and the top bit of 0x80 sets full range.
    const Bytes children = cat({box("pasp", be({{1000, 4}, {1, 4}})),
                                box("colr", cat({text("nclx"), be({{1, 2}, {1, 2}, {1, 2}, {0x80, 1}})}))});
    // QuickTime files carry a second hdlr inside minf that describes the data reference. Its
    // "alis" must not replace the "vide" read from mdia.
    const Bytes quicktime =
        box("trak",
            cat({tkhd(2), elst,
                 box("mdia",
                     cat({mdhd(600, 600), hdlr("vide"),
                          box("minf", cat({hdlr("alis"), box("stbl", visual_stsd("apcn", 320, 240, children))}))}))}));
    const auto summary = walk(movie(quicktime));
    ASSERT_THAT(summary, Succeeded());
    const BoxTrack& t = summary->tracks.at(0);
    EXPECT_EQ(t.media_start, 1001);
    EXPECT_EQ(t.handler, four_cc("vide"));
    EXPECT_EQ(t.width, 320u);
    EXPECT_FALSE(t.pixel_aspect);
    EXPECT_FALSE(t.language);  // "und"
    ASSERT_TRUE(t.color);
    EXPECT_EQ(*t.color, (ColorDescription{true, ColorMatrix::Bt709, ColorPrimaries::Bt709, TransferFunction::Bt709}));
}

TEST(BoxReader, ShortColourBodyEndsTheWalk) {
    // An nclc body needs three 2-byte code points and this one has only the first. The error ends
    // the whole read instead of just leaving the colour out.
    const Bytes children = box("colr", cat({text("nclc"), be({{1, 2}})}));
    const Bytes t = track(tkhd(1), "vide", mdhd(600, 600), visual_stsd("avc1", 64, 64, children));
    EXPECT_EQ(failure(movie(t)), "damaged media data: a box is cut short");
}

}  // namespace
