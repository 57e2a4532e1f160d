/*
 * Spills small projects to a scratch store, then restores or discards them by handle and compares
 * the results with the originals. The fixture makes a private folder and a store inside it for
 * each test, and the last test builds both itself so that it can destroy the store first. A handle
 * is good for one restore or one discard, after which the store answers nothing for it. The folder
 * is expected to look empty throughout, even while the store holds states.
 */
#include "document/history/scratch_spill_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "document_fixtures.hpp"
#include "expected_matchers.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "platform/private_folder.hpp"

namespace document {
namespace {

using platform::testing::Succeeded;

// A composition with a masked solid layer and an embedded picture of 64 KiB.
model::Project project() {
    // Equal on every call, so a test can compare a restored state with a project built afresh.
    model::Composition comp = fixtures::comp(1, 64, 64);
    model::Layer layer = fixtures::solid_layer(1);
    layer.masks.resize(1);
    comp.layers = {layer};
    model::Project p = fixtures::project_of(std::move(comp));
    p.assets = {fixtures::embedded_picture(2, 64 * 1024, 7)};
    return p;
}

bool empty_folder(const std::filesystem::path& folder) { return std::filesystem::is_empty(folder); }

model::Project renamed(const char* name) {
    model::Project p = project();
    model::mut(p.comps, 0).name = name;
    return p;
}

class ScratchSpill : public ::testing::Test {
protected:
    // The folder has to exist first, because the store is created inside its path.
    void SetUp() override {
        auto folder = platform::PrivateFolder::create("history-test");
        ASSERT_THAT(folder, Succeeded());
        parent_.emplace(std::move(*folder));
        auto made = ScratchSpillStore::create(parent_->path());
        ASSERT_THAT(made, Succeeded());
        store_ = std::move(*made);
    }

    // Declared before the store and so destroyed after it. It is optional because the folder is
    // made in `SetUp`, where a failure can be reported.
    std::optional<platform::PrivateFolder> parent_;
    std::unique_ptr<ScratchSpillStore> store_;
};

TEST_F(ScratchSpill, GivesTheStateBackOnceSharingTheEmbeddedBytes) {
    const model::Project original = project();
    const auto handle = store_->spill(original);
    ASSERT_TRUE(handle);
    // The text alone is written out, to a file without a name; the picture stays shared
    // and an eighth of it counts in the handle's size.
    EXPECT_TRUE(empty_folder(parent_->path()));
    // 64 KiB / 8 is 8192 bytes for the picture, so the two bounds leave the text more than nothing
    // and less than another 8192 bytes.
    EXPECT_GT(handle->size, 8u * 1024);
    EXPECT_LT(handle->size, 2u * 8 * 1024);

    const auto back = store_->restore(*handle);
    ASSERT_TRUE(back);
    EXPECT_TRUE(model::projects_equal(*back, original));
    // The same buffer, not an equal one: the picture's bytes were neither written out nor copied.
    EXPECT_EQ(back->assets[0].embedded->data.get(), original.assets[0].embedded->data.get());
    EXPECT_FALSE(store_->restore(*handle));
}

TEST_F(ScratchSpill, KeepsManyStatesApartInAnyOrder) {
    // Names of different lengths make texts of different lengths, so a range read at a wrong
    // offset or size would show.
    const char* names[] = {"A", "Bb", "Ccc", "Dddd"};
    std::vector<SpillHandle> handles;
    for (const char* name : names) {
        const auto handle = store_->spill(renamed(name));
        ASSERT_TRUE(handle);
        handles.push_back(*handle);
    }
    store_->discard(handles[1]);
    // A range given back does not disturb its neighbours, nor a state written after it.
    const auto later = store_->spill(renamed("E"));
    ASSERT_TRUE(later);
    // Neither the order of writing nor its reverse; index 1 was discarded above.
    for (const std::size_t i : {2u, 0u, 3u}) {
        const auto back = store_->restore(handles[i]);
        ASSERT_TRUE(back) << names[i];
        EXPECT_TRUE(model::projects_equal(*back, renamed(names[i]))) << names[i];
    }
    const auto back = store_->restore(*later);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->comps[0].name, "E");
}

TEST_F(ScratchSpill, AnswersNothingForWhatItCannotKeepOrReadBack) {
    model::Project unwritable = project();
    // A NaN colour makes the state unwritable, and the store reports that by an empty result.
    model::mut(unwritable.comps, 0).background.r = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(store_->spill(unwritable));

    const auto discarded = store_->spill(project());
    ASSERT_TRUE(discarded);
    store_->discard(*discarded);
    EXPECT_FALSE(store_->restore(*discarded));

    // A handle the store never gave out.
    const auto kept = store_->spill(project());
    ASSERT_TRUE(kept);
    EXPECT_FALSE(store_->restore(SpillHandle{kept->id + 1, kept->size}));
    // The failed lookup before this did not use up the state that is really there.
    EXPECT_TRUE(store_->restore(*kept));
}

TEST(ScratchSpillStore, LeavesNothingBehind) {
    auto parent = platform::PrivateFolder::create("history-test");
    ASSERT_THAT(parent, Succeeded());
    {
        // The inner block ends the store's life while it still holds a state that was neither
        // restored nor discarded.
        auto store = ScratchSpillStore::create(parent->path());
        ASSERT_THAT(store, Succeeded());
        ASSERT_TRUE((*store)->spill(project()));
        EXPECT_TRUE(empty_folder(parent->path()));
    }
    EXPECT_TRUE(empty_folder(parent->path()));
}

}  // namespace
}  // namespace document
