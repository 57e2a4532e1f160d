#include "document/history/scratch_spill_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include "expected_matchers.hpp"
#include "model/copy.hpp"
#include "model/edit_access.hpp"
#include "platform/private_folder.hpp"

namespace document {
namespace {

using platform::testing::Succeeded;

// A composition with a solid layer and an embedded picture of 64 KiB.
model::Project project() {
    model::Composition comp;
    comp.id = 1;
    comp.name = "Main";
    comp.width = 64;
    comp.height = 64;
    comp.rate = {30, 1};
    comp.duration = 3;
    model::Layer layer;
    layer.id = 1;
    layer.name = "Red";
    layer.out_point = 3;
    layer.content = model::content::Solid{.width = 64, .height = 64, .color = model::Color{1, 0, 0, 1}};
    layer.masks.resize(1);
    comp.layers = {layer};
    model::Asset picture;
    picture.id = 2;
    picture.name = "logo.png";
    picture.embedded = model::Embedded{"image/png", std::make_shared<const model::Bytes>(64 * 1024, 7)};
    model::Project p;
    p.comps = {comp};
    p.assets = {picture};
    p.main = 1;
    return p;
}

std::vector<std::filesystem::path> files_in(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

class ScratchSpill : public ::testing::Test {
protected:
    void SetUp() override {
        auto folder = platform::PrivateFolder::create("history-test");
        ASSERT_THAT(folder, Succeeded());
        parent_.emplace(std::move(*folder));
        auto made = ScratchSpillStore::create(parent_->path());
        ASSERT_THAT(made, Succeeded());
        store_ = std::move(*made);
    }

    std::optional<platform::PrivateFolder> parent_;
    std::unique_ptr<ScratchSpillStore> store_;
};

TEST_F(ScratchSpill, GivesTheStateBackOnceSharingTheEmbeddedBytes) {
    const model::Project original = project();
    const auto handle = store_->spill(original);
    ASSERT_TRUE(handle);
    // The text alone is written out, not the picture.
    const auto files = files_in(parent_->path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(files[0]), handle->size);
    EXPECT_LT(handle->size, 64u * 1024);

    const auto back = store_->restore(*handle);
    ASSERT_TRUE(back);
    EXPECT_TRUE(model::projects_equal(*back, original));
    EXPECT_EQ(back->assets[0].embedded->data.get(), original.assets[0].embedded->data.get());
    EXPECT_TRUE(files_in(parent_->path()).empty());
    EXPECT_FALSE(store_->restore(*handle));
}

TEST_F(ScratchSpill, AnswersNothingForWhatItCannotKeepOrReadBack) {
    model::Project unwritable = project();
    model::mut(unwritable.comps, 0).background.r = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(store_->spill(unwritable));
    EXPECT_TRUE(files_in(parent_->path()).empty());

    const auto discarded = store_->spill(project());
    ASSERT_TRUE(discarded);
    store_->discard(*discarded);
    EXPECT_TRUE(files_in(parent_->path()).empty());
    EXPECT_FALSE(store_->restore(*discarded));

    // A file cut short, and one of the right length that no longer reads as a project.
    for (const bool same_length : {false, true}) {
        const auto handle = store_->spill(project());
        ASSERT_TRUE(handle);
        const auto file = files_in(parent_->path()).at(0);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(same_length ? handle->size : 10, '{');
        EXPECT_FALSE(store_->restore(*handle)) << same_length;
        EXPECT_TRUE(files_in(parent_->path()).empty()) << same_length;
    }
}

TEST(ScratchSpillStore, LeavesNothingBehind) {
    auto parent = platform::PrivateFolder::create("history-test");
    ASSERT_THAT(parent, Succeeded());
    {
        auto store = ScratchSpillStore::create(parent->path());
        ASSERT_THAT(store, Succeeded());
        ASSERT_TRUE((*store)->spill(project()));
    }
    EXPECT_TRUE(std::filesystem::is_empty(parent->path()));
}

}  // namespace
}  // namespace document
