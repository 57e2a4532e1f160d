/*
 * Checks the numbers 0 to 5 that stand for the template kinds, and that a number in turn leads to
 * its tour id or to none.
 */
#include "document/templates/template_origin.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace document {
namespace {

TEST(TemplateOrigin, NumbersTheTemplatesByTheSessionsOwnOrder) {
    // The numbers are written out and not cast from the kind, so reordering TemplateKind cannot
    // shift them unnoticed.
    const std::pair<TemplateKind, std::uint8_t> cases[] = {
        {TemplateKind::VideoTitle, 2}, {TemplateKind::Logo, 0},  {TemplateKind::LowerThird, 1},
        {TemplateKind::Social, 3},     {TemplateKind::Intro, 4}, {TemplateKind::Lottie, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(template_origin_of(c.first), c.second) << int(c.first);
    EXPECT_EQ(template_origin_of(static_cast<TemplateKind>(6)), kNoTemplateOrigin);
}

TEST(TemplateOrigin, TourOfTheTitleTemplate) {
    EXPECT_EQ(template_tour_id(template_origin_of(TemplateKind::VideoTitle)), "kinema-video-title");
    EXPECT_EQ(template_tour_id(0), "kinema-logo");
    EXPECT_EQ(template_tour_id(kNoTemplateOrigin), std::nullopt);
    // 6 is the first number past the six in use.
    EXPECT_EQ(template_tour_id(6), std::nullopt);
}

}  // namespace
}  // namespace document
