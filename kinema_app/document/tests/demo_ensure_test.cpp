/*
 * Checks that a demo package is found or written in a folder without touching what the user
 * already has there. The search tries the plain name and then numbered ones, reuses the first
 * package that reads, writes a fresh demo at the first free name, and gives up after a hundred
 * names. The tests work on real files, mostly in a private folder of their own, and compare
 * contents before and after.
 */
#include "document/demo/ensure_demo_project.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "document/comp_builder.hpp"
#include "document/demo/demo_project.hpp"
#include "document/package_reader.hpp"
#include "document/package_writer.hpp"
#include "expected_matchers.hpp"
#include "file_contents.hpp"
#include "model/copy.hpp"
#include "platform/private_folder.hpp"
#include "platform/temporary_folder.hpp"

namespace document {
namespace {

namespace fs = std::filesystem;
using platform::testing::FailsWith;
using platform::testing::Succeeded;

// value() throws when the folder could not be made, so a test never goes on without one.
platform::PrivateFolder new_folder() { return platform::PrivateFolder::create("demo-test").value(); }

// The suffix brings its own space: " 2" gives the second name tried and an empty suffix the first.
fs::path demo_name(const std::string& suffix) { return "Dizore demos" + suffix + ".bkinema"; }

// A readable package that is not the demo.
void write_other_project(const fs::path& path) {
    model::Project p;
    // The project points to its main composition by id, which is what add_composition returns.
    p.main = add_composition(p, "Mine", 64, 64, 25, 1, 2, model::Color{0, 0, 0, 1});
    auto contents = contents_to_save(model::LoadedProject{.project = p}, PackageContents{});
    // A failed ASSERT leaves only this helper, not the test that called it; the caller carries on
    // with the file absent.
    ASSERT_TRUE(contents);
    ASSERT_THAT(write_project(path, *contents, false), Succeeded());
}

std::vector<fs::path> entries_of(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    // Directory iteration has no fixed order, so the names are sorted before they are compared
    // with a list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DemoEnsure, AMissingPackageIsWrittenWithItsFoldersAndReadsBackAsTheDemo) {
    const platform::PrivateFolder root = new_folder();
    // Neither "data" nor "Demo" exists yet, so both levels have to be created on the way.
    const fs::path folder = root / "data" / "Demo";
    const auto path = ensure_demo_project(folder);
    ASSERT_THAT(path, Succeeded());
    EXPECT_EQ(*path, folder / demo_name(""));
    // The package must be the sole entry, so a temporary file left over from writing would fail
    // here.
    EXPECT_EQ(entries_of(folder), (std::vector<fs::path>{demo_name("")}));
    const auto opened = read_project(*path);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(model::projects_equal(opened->loaded.project, demo_project()));
}

// Whatever is at a taken name stays byte for byte; the answer is the first name that reads
// or is free.
TEST(DemoEnsure, TakenNamesAreKeptAndTheFirstReadableOrFreeNameIsUsed) {
    enum class At { Nothing, Readable, Garbage, Folder, DanglingLink, LinkToGarbage };
    const struct {
        const char* what;
        At first, second;
        std::string want;  // the suffix of the answer
        bool written;  // a fresh demo there
    } cases[] = {
        {"readable", At::Readable, At::Nothing, "", false},
        {"damaged", At::Garbage, At::Nothing, " 2", true},
        {"damaged then readable", At::Garbage, At::Readable, " 2", false},
        {"a folder then damaged", At::Folder, At::Garbage, " 3", true},
        {"a link to nothing", At::DanglingLink, At::Nothing, " 2", true},
        {"a link to a damaged file", At::LinkToGarbage, At::Nothing, " 2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::PrivateFolder folder = new_folder();
        const auto place = [&](At at, const fs::path& path) {
            if (at == At::Readable) write_other_project(path);
            if (at == At::Garbage) std::ofstream(path) << "my own work";
            if (at == At::Folder) fs::create_directory(path);
            // The target never exists. The name still counts as taken, although fs::exists, which
            // follows links, would report nothing there.
            if (at == At::DanglingLink) fs::create_symlink(folder / "gone", path);
            if (at == At::LinkToGarbage) {
                std::ofstream(folder / "target") << "my own work";
                fs::create_symlink(folder / "target", path);
            }
        };
        place(c.first, folder / demo_name(""));
        place(c.second, folder / demo_name(" 2"));
        // Taken before the call, so a newly written demo is not in these lists. A regular-file
        // test follows links, so a link to a damaged file is recorded twice: by its target path
        // and by the bytes behind it.
        std::vector<std::pair<fs::path, std::vector<std::uint8_t>>> before;
        std::vector<std::pair<fs::path, fs::path>> links;
        for (const fs::path& name : entries_of(folder.path())) {
            if (fs::is_symlink(folder / name)) links.emplace_back(name, fs::read_symlink(folder / name));
            if (fs::is_regular_file(folder / name))
                before.emplace_back(name, platform::testing::read_file(folder / name));
        }

        const auto path = ensure_demo_project(folder.path());
        ASSERT_THAT(path, Succeeded());
        EXPECT_EQ(*path, folder / demo_name(c.want));
        for (const auto& [name, bytes] : before) EXPECT_EQ(platform::testing::read_file(folder / name), bytes) << name;
        for (const auto& [name, target] : links) {
            ASSERT_TRUE(fs::is_symlink(folder / name)) << name;
            EXPECT_EQ(fs::read_symlink(folder / name), target) << name;
        }
        const auto opened = read_project(*path);
        ASSERT_TRUE(opened);
        // The other project differs from the demo, so equality tells a package written just now
        // from one that was found and reused.
        EXPECT_EQ(model::projects_equal(opened->loaded.project, demo_project()), c.written);
    }
}

TEST(DemoEnsure, GivesUpWhenEveryNameIsTaken) {
    const platform::PrivateFolder folder = new_folder();
    std::ofstream(folder / demo_name("")) << "mine";
    // The plain name and the numbers 2 to 100 make 100 names, all holding unreadable text.
    for (int n = 2; n <= 100; ++n) std::ofstream(folder / demo_name(" " + std::to_string(n))) << "mine";
    EXPECT_THAT(ensure_demo_project(folder.path()), FailsWith(::testing::HasSubstr("no free name")));
    // Still 100 entries, so no 101st name was tried and nothing was added before giving up.
    EXPECT_EQ(entries_of(folder.path()).size(), 100u);
    EXPECT_EQ(platform::testing::text_of(folder / demo_name(" 100")), "mine");
}

TEST(DemoEnsure, AFolderThatCannotBeMadeGivesAnErrorAndWritesNothing) {
    const platform::PrivateFolder root = new_folder();
    // A regular file stands where a parent folder is needed, so creating "a file/Demo" must fail,
    // and the error has to mention the path.
    std::ofstream(root / "a file") << "x";
    EXPECT_THAT(ensure_demo_project(root / "a file" / "Demo"), FailsWith(::testing::HasSubstr("a file")));
    EXPECT_EQ(entries_of(root.path()), (std::vector<fs::path>{"a file"}));
    EXPECT_EQ(platform::testing::text_of(root / "a file"), "x");
}

TEST(DemoFolder, LiesInTheDataFolderOrElseInOnePrivateFolderKeptAlive) {
    EXPECT_EQ(demo_folder(fs::path("/data")),
              (tl::expected<fs::path, std::string>(fs::path("/data/Demo/Dizore demos"))));

    const auto first = demo_folder(std::nullopt);
    ASSERT_THAT(first, Succeeded());
    // Asking again must give the same folder, not a second one, so that a demo written there can
    // be found again.
    EXPECT_EQ(demo_folder(std::nullopt), first);
    EXPECT_TRUE(fs::is_directory(*first));
    EXPECT_EQ(first->parent_path(), platform::temporary_folder());
    // The mask keeps all permission bits, so this demands read, write and search for the owner and
    // nothing for group or others.
    EXPECT_EQ(fs::status(*first).permissions() & fs::perms::all, fs::perms::owner_all);
    ASSERT_THAT(ensure_demo_project(*first), Succeeded());
    EXPECT_TRUE(fs::is_regular_file(*first / demo_name("")));
}

}  // namespace
}  // namespace document
