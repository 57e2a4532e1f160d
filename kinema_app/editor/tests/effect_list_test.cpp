// The effects panel's list of one category: featured entries, show-all, search words and
// the cut-out entry's model.
#include "editor/effect_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace editor {
namespace {

using model::EffectCategory;
using Ids = std::vector<std::string>;

// Drains a fresh list and returns the ids in the order listed; `people` is the answer the model
// check gives. One more call after the end must give nullptr again.
Ids listed(EffectCategory category, bool show_all, std::string_view search, bool people = true) {
    ListedEffects list(category, show_all, search, [people] { return people; });
    Ids ids;
    while (const model::EffectEntry* entry = list.listed_effects()) ids.emplace_back(entry->id);
    EXPECT_EQ(list.listed_effects(), nullptr) << "finished stays finished";
    return ids;
}

// The expected ids, filtered straight from the catalogue in its own order, so comparing them with
// `listed` checks order as well as membership.
Ids catalogue_of(EffectCategory category, bool featured_only) {
    Ids ids;
    for (const model::EffectEntry& e : model::EFFECT_CATALOGUE) {
        if (e.category == category && (e.basic || !featured_only)) ids.emplace_back(e.id);
    }
    return ids;
}

bool has(const Ids& ids, std::string_view id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

TEST(EffectList, AnEmptySearchListsTheFeaturedUnlessShowAllIsSet) {
    const Ids featured = listed(EffectCategory::BlurAndSharpen, false, "");
    EXPECT_EQ(featured, catalogue_of(EffectCategory::BlurAndSharpen, true));
    // One featured and one other id show that the two filters really differ for this category.
    EXPECT_TRUE(has(featured, "blur"));
    EXPECT_FALSE(has(featured, "directional-blur"));
    EXPECT_EQ(listed(EffectCategory::BlurAndSharpen, true, ""), catalogue_of(EffectCategory::BlurAndSharpen, false));
    // The string isn't empty, so the featured filter is lifted, yet it splits into no words, so no
    // entry is dropped for its text.
    EXPECT_EQ(listed(EffectCategory::BlurAndSharpen, false, " \t "),
              catalogue_of(EffectCategory::BlurAndSharpen, false))
        << "white space alone counts as a search";
}

TEST(EffectList, EveryWordOfTheSearchOccursInTheEntrysText) {
    EXPECT_TRUE(has(listed(EffectCategory::BlurAndSharpen, false, "  BLUR \u3000"), "blur"));
    EXPECT_EQ(listed(EffectCategory::BlurAndSharpen, false, "unsharp MASK"), Ids{"sharpen"});
    // Both words have to occur in one entry's text, and no entry of this category holds both.
    EXPECT_TRUE(listed(EffectCategory::BlurAndSharpen, false, "gaussian unsharp").empty());
    EXPECT_TRUE(listed(EffectCategory::Colour, true, "gaussian").empty()) << "only the category's entries";

    // Read from the table at run time, so the test doesn't depend on the label's wording; a label
    // without a space is used whole, as find then gives npos.
    const std::string label(model::kEffectCategoryNames[std::size_t(EffectCategory::BlurAndSharpen)]());
    const std::string first_word = label.substr(0, label.find(' '));
    EXPECT_EQ(listed(EffectCategory::BlurAndSharpen, false, first_word),
              catalogue_of(EffectCategory::BlurAndSharpen, false))
        << "the category's label is part of every entry's text";
}

TEST(EffectList, TheCutOutEntryNeedsThePeopleModel) {
    const Ids with = listed(EffectCategory::CutOut, true, "", true);
    const Ids without = listed(EffectCategory::CutOut, true, "", false);
    ASSERT_TRUE(has(with, "cutout"));
    EXPECT_FALSE(has(without, "cutout"));
    // The sizes differ by one, so the missing model hides the cut-out entry and nothing else.
    EXPECT_EQ(with.size(), without.size() + 1);

    int asked = 0;
    ListedEffects blurs(EffectCategory::BlurAndSharpen, true, "", [&] { return ++asked > 0; });
    while (blurs.listed_effects()) {
    }
    EXPECT_EQ(asked, 0) << "the model catalogue is read only for the cut-out entry";
    // The {} makes an empty std::function, which must hide the entry rather than be called and
    // throw.
    ListedEffects no_catalogue(EffectCategory::CutOut, true, "", {});
    while (const model::EffectEntry* e = no_catalogue.listed_effects()) EXPECT_NE(e->id, "cutout");
}

}  // namespace
}  // namespace editor
