/*
 * Checks how ICC bytes become colour profiles and what the built-in profiles promise. Little CMS
 * builds real profiles in memory, srgb_with varies their white point and names, and encoded turns
 * them into the bytes handed to profile_from_icc. The tests then read back the fields of the
 * result or match the text of its error. Damaged input is made by overwriting header bytes of a
 * good profile or by passing plain filler.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "color-core/profile.hpp"
#include "expected_matchers.hpp"

using platform::testing::FailsWith;
using platform::testing::Succeeded;
using ::testing::StartsWith;

namespace {

using namespace color_core;

// Takes over the handle and closes it, so callers must not use it afterwards. The first save has
// no buffer and only reports the size; the second fills a vector of that size.
std::vector<std::uint8_t> encoded(cmsHPROFILE h) {
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(h, nullptr, &size);
    std::vector<std::uint8_t> bytes(size);
    cmsSaveProfileToMem(h, bytes.data(), &size);
    cmsCloseProfile(h);
    return bytes;
}

// An sRGB profile with the given white point and description records.
std::vector<std::uint8_t> srgb_with(const cmsCIEXYZ* white, std::vector<std::pair<const char*, const wchar_t*>> names) {
    cmsHPROFILE h = cmsCreate_sRGBProfile();
    if (white != nullptr) cmsWriteTag(h, cmsSigMediaWhitePointTag, white);
    if (!names.empty()) {
        cmsMLU* mlu = cmsMLUalloc(nullptr, 2);
        for (const auto& [lang, text] : names) cmsMLUsetWide(mlu, lang, "  ", text);
        cmsWriteTag(h, cmsSigProfileDescriptionTag, mlu);
        // Writing the tag stores a copy, so the list is still owned here and must be freed.
        cmsMLUfree(mlu);
    }
    return encoded(h);
}

TEST(Profile, ReadsAnRgbProfileWithItsNameAndBytes) {
    // German comes first, so getting "Colours" shows that English wins over record order. The
    // no-break space and the trailing blanks must be trimmed from it.
    const auto bytes = srgb_with(nullptr, {{"de", L"  Farben "}, {"en", L"\u00a0Colours  "}});
    const auto profile = profile_from_icc(bytes);
    ASSERT_THAT(profile, Succeeded());
    EXPECT_EQ((*profile)->space, ColorSpaceKind::Rgb);
    EXPECT_EQ((*profile)->kind, ProfileKind::Icc);
    EXPECT_EQ((*profile)->name, std::optional<std::string>("Colours"));
    EXPECT_EQ(*(*profile)->icc_bytes, bytes);
    const auto again = profile_from_icc(bytes);
    ASSERT_TRUE(again);
    // Each parse gives a new id even for identical bytes; same_content is what finds the two
    // equal.
    EXPECT_NE((*again)->id, (*profile)->id);
    EXPECT_TRUE((*again)->same_content(**profile));
}

TEST(Profile, FirstRecordNamesWithoutEnglish) {
    const auto profile = profile_from_icc(srgb_with(nullptr, {{"de", L"Farben"}, {"fr", L"Couleurs"}}));
    ASSERT_TRUE(profile);
    EXPECT_EQ((*profile)->name, std::optional<std::string>("Farben"));
}

TEST(Profile, WhitePointOutsideItsRangeGivesD50) {
    const struct {
        cmsCIEXYZ white;
        Xyz want;
    } cases[] = {
        {{0.95, 1.0, 1.08}, {0.95f, 1.0f, 1.08f}},
        {{0.95, 0.05, 1.08}, kD50White},
        {{0.95, 2.5, 1.08}, kD50White},
        {{0.0, 1.0, 1.08}, kD50White},
    };
    for (const auto& c : cases) {
        const auto profile = profile_from_icc(srgb_with(&c.white, {}));
        ASSERT_TRUE(profile);
        // The tag stores s15Fixed16 numbers in steps of 1/65536, about 0.000015, so 0.95 does not
        // come back exactly; the tolerance leaves room for that rounding.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR((*profile)->white[i], c.want[i], 1e-4f) << c.white.Y;
    }
}

TEST(Profile, RefusesOversizedDamagedAndUnsupportedData) {
    // The limit is exclusive: a buffer of exactly kProfileByteLimit bytes is refused for its size,
    // while one byte less gets as far as parsing and fails there as unreadable.
    const std::vector<std::uint8_t> huge(kProfileByteLimit, 0);
    EXPECT_THAT(profile_from_icc(huge), FailsWith("the colour profile is larger than 8388608 bytes"));
    const std::vector<std::uint8_t> almost(kProfileByteLimit - 1, 0);
    const auto parsed = profile_from_icc(almost);
    ASSERT_FALSE(parsed);
    EXPECT_TRUE(std::holds_alternative<ColorError::ProfileUnreadable>(parsed.error().v));

    const std::vector<std::uint8_t> junk{1, 2, 3};
    const auto damaged = profile_from_icc(junk);
    EXPECT_THAT(damaged, FailsWith(StartsWith("the colour profile could not be read: ")));

    // This profile is well formed, so the refusal comes from its colour space and not from a
    // failed read.
    const auto lab = profile_from_icc(encoded(cmsCreateLab4Profile(nullptr)));
    ASSERT_THAT(lab, FailsWith("profiles of this colour space are not supported"));
}

TEST(Profile, RefusesSignaturesItDoesNotKnow) {
    // The header's profile class, data colour space and connection space, each set to a
    // value that is no signature at all.
    struct Case {
        std::size_t offset;
        std::string message;
    };
    const Case cases[] = {
        {12, "the colour profile could not be read: "},
        {16, "profiles of this colour space are not supported"},
        {20, "profiles of this colour space are not supported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        auto bytes = srgb_with(nullptr, {});
        std::memset(bytes.data() + c.offset, 0xff, 4);
        EXPECT_THAT(profile_from_icc(bytes), FailsWith(StartsWith(c.message)));
    }
}

TEST(Profile, BuiltInProfilesAreSharedOnce) {
    // Equal ids mean the default gamma is 2.2 and both calls yield the same shared profile, unlike
    // repeated ICC parses, which get new ids.
    EXPECT_EQ(gray_gamma_profile()->id, gray_gamma_profile(2.2f)->id);
    EXPECT_EQ(gray_gamma_profile()->name, std::optional<std::string>("Gray Gamma 2.2"));
    EXPECT_EQ(gray_gamma_profile()->space, ColorSpaceKind::Gray);
    EXPECT_EQ(srgb_profile()->name, std::optional<std::string>("sRGB"));
    EXPECT_TRUE(srgb_profile()->icc_bytes);
    EXPECT_EQ(lab_d50_profile()->space, ColorSpaceKind::Lab);
    EXPECT_FALSE(lab_d50_profile()->icc_bytes);
    EXPECT_EQ(generic_cmyk_profile()->name, std::optional<std::string>("Generic CMYK"));
    EXPECT_FLOAT_EQ(generic_cmyk_profile()->white[1], 0.876183271f);
    // No system CMYK file here: the built-in model serves.
    EXPECT_EQ(default_cmyk_profile()->id, generic_cmyk_profile()->id);
}

}  // namespace
