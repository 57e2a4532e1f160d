/*
 * Draws a small project to a PNG file, reads it back and compares size and pixels, then checks
 * what a refused call leaves on disk. half_red supplies the drawing and new_folder a folder of the
 * test's own, so the two helpers share no state and the tests can run in any order. The last test
 * overwrites an existing file and looks at its permission bits as well as its new content.
 */
#include "document/snapshot.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "eval_fixtures.hpp"
#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "model/edit_access.hpp"
#include "platform/private_folder.hpp"
#include "png_io.hpp"

namespace document {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using platform::testing::FailsWith;
using platform::testing::Succeeded;

// Comp 1, 4 x 2: opaque red on the left half, over half-transparent white.
std::shared_ptr<const model::Project> half_red() {
    auto project = std::make_shared<model::Project>();
    model::Composition comp = render::testing::comp(1, 4, 2);
    comp.background = model::Color{1, 1, 1, 0.5};
    // The 2 x 2 red layer covers columns 0 and 1 of the 4 x 2 frame, so columns 2 and 3 show the
    // background alone.
    comp.layers = {render::testing::solid_layer(1, 2, 2)};
    project->comps = {comp};
    return project;
}

platform::PrivateFolder new_folder() { return platform::PrivateFolder::create("snapshot-test").value(); }

TEST(Snapshot, TheCompositionIsSavedAsAPngOfItsSize) {
    const platform::PrivateFolder folder = new_folder();
    ASSERT_THAT(write_snapshot_png(half_red(), 1, 0.5, std::nullopt, folder / "shot.png", {}), Succeeded());
    const auto shot = raster_core::testing::read_png_file(folder / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 4u);
    EXPECT_EQ(shot->height, 2u);
    // The background alpha of 0.5 becomes 0.5 * 255 = 127.5, stored as 128. The colour stays 255,
    // so the file holds straight alpha, not premultiplied.
    const Bytes red{255, 0, 0, 255}, white{255, 255, 255, 128};
    Bytes want;
    // Rows run top to bottom with four pixels each: red, red, white, white, twice.
    for (const Bytes* pixel : {&red, &red, &white, &white, &red, &red, &white, &white})
        want.insert(want.end(), pixel->begin(), pixel->end());
    EXPECT_EQ(shot->pixels, want);
}

TEST(Snapshot, AFailureWritesNothing) {
    const platform::PrivateFolder folder = new_folder();
    fs::create_directory(folder / "a folder");
    // The temporary stream closes at the end of this statement, so "old" is on disk before any
    // snapshot is tried.
    std::ofstream(folder / "kept.png") << "old";
    // A precomposition of itself is nested too deeply to draw.
    auto nested = std::make_shared<model::Project>(*half_red());
    model::mut(nested->comps, 0).layers.push_back(render::testing::layer_of(2, model::content::Precomp{1}));
    const struct {
        std::shared_ptr<const model::Project> project;
        std::uint64_t composition;
        fs::path output;
        ::testing::Matcher<const std::string&> want;
    } cases[] = {
        {half_red(), 2, folder / "gone.png", "That composition is gone."},
        {nullptr, 1, folder / "none.png", "That composition is gone."},
        {nested, 1, folder / "kept.png", "compositions are nested too deeply"},
        {half_red(), 1, folder / "absent" / "shot.png", ::testing::StartsWith("No such file or directory at path ")},
        {half_red(), 1, folder / "a folder", "the target is a folder"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(write_snapshot_png(c.project, c.composition, 0, std::nullopt, c.output, {}), FailsWith(c.want))
            << c.output;
    }
    // Listing the whole folder also catches a stray partial file under another name. Directory
    // order is unspecified, hence the sort.
    std::vector<fs::path> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) left.push_back(entry.path());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<fs::path>{folder / "a folder", folder / "kept.png"}));
    EXPECT_EQ(platform::testing::text_of(folder / "kept.png"), "old");
}

TEST(Snapshot, AReplacedFileKeepsItsMode) {
    const platform::PrivateFolder folder = new_folder();
    const fs::path shot = folder / "shot.png";
    std::ofstream(shot) << "old";
    ASSERT_EQ(::chmod(shot.c_str(), 0640), 0);
    ASSERT_THAT(write_snapshot_png(half_red(), 1, 0, std::nullopt, shot, {}), Succeeded());
    struct stat info {};
    ASSERT_EQ(::stat(shot.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions to
    // compare.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Decoding the file proves that "old" was really replaced; the mode alone would also match an
    // untouched file.
    const auto back = raster_core::testing::read_png_file(shot);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 4u);
}

}  // namespace
}  // namespace document
