/*
 * Checks how frame counts become timecode text and how the bar's current and total times come from
 * the open documents. The first test hands timecode() its frames and rate directly. The others go
 * through transport_times(), which works from the current session's playhead and the composition
 * in view, or from no document at all.
 */
#include "editor/views/transport_time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "document/history/document_session.hpp"
#include "document/sessions/session_list.hpp"
#include "editor/commands/testing/editor_fixture.hpp"
#include "editor/commands/testing/fake_editor_host.hpp"

namespace editor::views {
namespace {

TEST(TransportTimeTest, TimecodeCountsFramesAgainstTheRoundedRate) {
    struct Case {
        std::uint64_t frames;
        double rate;
        const char* text;
    };
    // 93126 frames at 25 a second are 3725 whole seconds and 1 frame, so 01:02:05:01. A rate that
    // is not a number counts as one frame a second.
    const Case cases[] = {
        {0, 30, "00:00:00:00"},
        {29, 30000.0 / 1001.0, "00:00:00:29"},
        {93'126, 25, "01:02:05:01"},
        {100ull * 3600 * 24, 24, "100:00:00:00"},  // hours grow wider
        {59, 59.5, "00:00:00:59"},  // halves round up: 60 frames a second
        {7, 1, "00:00:07:00"},
        {7, std::nan(""), "00:00:07:00"},
        // Rates past any frame count saturate: every count is frames of the first second.
        {7, std::numeric_limits<double>::infinity(), "00:00:00:07"},
        {7, 1e300, "00:00:00:07"},
    };
    for (const Case& c : cases) EXPECT_EQ(timecode(c.frames, c.rate), c.text) << c.frames << " at " << c.rate;
}

TEST(TransportTimeTest, TimesFollowThePlayheadAndTheCompositionInView) {
    struct Case {
        const char* name;
        model::Rate rate;
        double duration;
        double playhead;
        std::uint64_t shown_comp;  // 0: the composition itself
        const char* current;
        const char* total;
    };
    // Part frames are dropped: 10 s at 30000/1001 are 299.7 frames, and 299 counted by 30 give 9 s
    // and 29 frames. Rates below one or without a denominator count as one a second, and negative
    // times as zero. With the composition gone the playhead is counted at 30 a second, so 1.5 s is
    // frame 45, or 00:00:01:15.
    const Case cases[] = {
        {"ntsc", {30000, 1001}, 10, 1.0, 0, "00:00:00:29", "00:00:09:29"},
        {"pal, long", {25, 1}, 3725.04, 2.5, 0, "00:00:02:12", "01:02:05:01"},
        {"half a frame a second", {1, 2}, 5, 3.0, 0, "00:00:03:00", "00:00:05:00"},
        {"no denominator: one a second", {24, 0}, 4.5, 2.5, 0, "00:00:02:00", "00:00:04:00"},
        {"before the start", {30, 1}, 10, -1.0, 0, "00:00:00:00", "00:00:10:00"},
        {"no duration", {30, 1}, -2, 0.5, 0, "00:00:00:15", "00:00:00:00"},
        {"composition gone", {25, 1}, 10, 1.5, 99, "00:00:01:15", "00:00:00:00"},
    };
    for (const Case& c : cases) {
        model::Composition comp = editor::testing::comp(1);
        comp.rate = c.rate;
        comp.duration = c.duration;
        const model::Project project = editor::testing::project_of({comp});
        editor::testing::FakeEditorHost host;
        document::Documents documents;
        document::add_document(documents, host,
                               document::new_document_session(std::make_shared<const model::Project>(project)), 255);
        document::DocumentSession& session = *document::current_session(documents);
        session.playhead = c.playhead;
        // Set only for a case that names one; otherwise the session keeps the composition it
        // opened with.
        if (c.shown_comp) session.comp_in_view = c.shown_comp;
        const TransportTimes times = transport_times(documents);
        EXPECT_EQ(times.current, c.current) << c.name;
        EXPECT_EQ(times.total, c.total) << c.name;
    }
}

TEST(TransportTimeTest, WithoutADocumentBothTimesAreZero) {
    const TransportTimes times = transport_times(document::Documents{});
    EXPECT_EQ(times.current, "00:00:00:00");
    EXPECT_EQ(times.total, "00:00:00:00");
}

}  // namespace
}  // namespace editor::views
