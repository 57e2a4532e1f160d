/*
 * Checks that preset ids are matched case-sensitively, with HD video as the fallback label, and
 * that a preset's size and rate are put into words.
 */
#include "document/sessions/comp_preset_texts.hpp"

#include <gtest/gtest.h>

namespace document {
namespace {

TEST(CompPresetTexts, IdsMatchExactlyAndEveryOtherIdIsHdVideo) {
    struct Case {
        const char* id;
        const char* label;
    };
    // HD in capitals gets its label through the fallback, not through a match.
    const Case cases[] = {
        {"hd720", "HD 720"},    {"uhd", "4K video"}, {"vertical", "Vertical (Reels, Shorts)"},
        {"hd", "HD video"},     {"HD", "HD video"},  {"", "HD video"},
        {"Square", "HD video"},
    };
    for (const Case& c : cases) EXPECT_EQ(comp_preset_label(c.id), c.label) << '"' << c.id << '"';
    EXPECT_EQ(comp_preset_summary(comp_preset(5)), "1280 x 720, 30 fps");
}

}  // namespace
}  // namespace document
