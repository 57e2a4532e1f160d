/*
 * Checks the search that looks for missing files by name in a list of folders, on real folders
 * made for each test. The tests fix the order of the search, its depth, what counts as a match and
 * how many entries it may examine. Results come in the order of the references, and a reference
 * with no match is left out rather than reported.
 */
#include "document/find_moved_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/private_folder.hpp"

namespace document {
namespace {

namespace fs = std::filesystem;
using Folders = std::vector<fs::path>;
using Found = std::vector<FoundFile>;

// An empty file in a folder that exists.
void make_file(const fs::path& path) {
    // O_EXCL fails when the name is already taken, so a test can't go on with a file it did not
    // make.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    ::close(fd);
}

// An empty file, its folders made first.
void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    make_file(path);
}

platform::PrivateFolder new_folder() { return platform::PrivateFolder::create("find-moved-files-test").value(); }

MissingReference missing(std::uint64_t id, fs::path path) { return {id, std::move(path)}; }

// Directory order is up to the file system, so the test lists the folder itself to learn which
// subfolder comes last. If that is "d", the match is two levels down, which a search by breadth
// would not return first.
TEST(FindMovedFiles, TheFileMetFirstDepthFirstIsFound) {
    const platform::PrivateFolder root = new_folder();
    for (const char* sub : {"a", "b", "c"}) touch(root / sub / "x.png");
    touch(root / "d" / "e" / "x.png");
    // The subfolder listed last is searched first.
    fs::path last_listed;
    for (const fs::directory_entry& entry : fs::directory_iterator(root.path())) last_listed = entry.path();
    const fs::path want = last_listed.filename() == "d" ? root / "d" / "e" / "x.png" : last_listed / "x.png";

    // The old folder does not exist in the search folder: only the last part of the path is looked
    // for.
    const MissingReference file = missing(7, "/old/place/x.png");
    EXPECT_EQ(find_moved_files({&file, 1}, Folders{root.path()}), (Found{{7, want}}));
}

// six.png lies in the sixth folder below the root and is found; seven.png lies one folder deeper
// and is not.
TEST(FindMovedFiles, SubfoldersAreEnteredSixLevelsDeep) {
    const platform::PrivateFolder root = new_folder();
    touch(root / "1/2/3/4/5/6/six.png");
    touch(root / "1/2/3/4/5/6/7/seven.png");
    const std::vector<MissingReference> files{missing(6, "six.png"), missing(7, "seven.png")};
    EXPECT_EQ(find_moved_files(files, Folders{root.path()}), (Found{{6, root / "1/2/3/4/5/6/six.png"}}));
}

// A match needs the exact letter case and must not be a folder, while a link counts even when its
// target is gone. Links to folders are entered, and the result keeps the path through the link. A
// reference with no path, or whose path ends in ".." or is just "/", finds nothing; a slash at the
// end is ignored, so 9 finds Photo.PNG.
TEST(FindMovedFiles, WhatCountsAsTheFile) {
    const platform::PrivateFolder root = new_folder();
    const platform::PrivateFolder elsewhere = new_folder();
    const platform::PrivateFolder second = new_folder();
    touch(root / "Photo.PNG");
    fs::create_directories(root / "clip.mov");
    fs::create_symlink(root / "nowhere", root / "gone.wav");
    touch(elsewhere / "song.mp3");
    fs::create_symlink(elsewhere.path(), root / "linked");
    touch(second / "later.png");

    const std::vector<MissingReference> files{
        missing(1, "/old/later.png"),  // only in the second folder
        missing(2, "/old/photo.png"),  // differs in letter case
        missing(3, "/old/clip.mov"),  // a folder of that name
        missing(4, "/old/gone.wav"),  // a broken link of that name
        missing(5, "/old/song.mp3"),  // behind a link to a folder
        {6, std::nullopt},
        missing(7, "/old/Photo.PNG/.."),
        missing(8, "/"),
        missing(9, "/old/Photo.PNG/"),
    };
    // The absent folder comes first to show that it is passed over and the search goes on with the
    // next.
    const Folders folders{root / "absent", root.path(), second.path()};
    EXPECT_EQ(find_moved_files(files, folders), (Found{{1, second / "later.png"},
                                                       {4, root / "gone.wav"},
                                                       {5, root / "linked" / "song.mp3"},
                                                       {9, root / "Photo.PNG"}}));
    EXPECT_EQ(find_moved_files(files, Folders{}), Found{});
}

// Both links lead back to the root. The absent file forces the search to run to its end, and
// here.png is reported from the root itself, not through a link.
TEST(FindMovedFiles, ALoopOfLinksEnds) {
    const platform::PrivateFolder root = new_folder();
    fs::create_symlink(root.path(), root / "loop");
    fs::create_symlink(root.path(), root / "again");
    touch(root / "here.png");
    const std::vector<MissingReference> files{missing(1, "absent.png"), missing(2, "here.png")};
    EXPECT_EQ(find_moved_files(files, Folders{root.path()}), (Found{{2, root / "here.png"}}));
}

// A search folder whose file is the 50000th entry met: 49998 files and one subfolder
// before it.
class FindMovedFilesInAFullFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        full = new platform::PrivateFolder(new_folder());
        for (int i = 0; i < 49998; ++i) make_file(*full / ("f" + std::to_string(i)));
        touch(*full / "sub" / "target.png");
    }
    static void TearDownTestSuite() {
        delete full;
        full = nullptr;
    }
    static platform::PrivateFolder* full;
};

platform::PrivateFolder* FindMovedFilesInAFullFolder::full = nullptr;

// Both references name the same file. With one count for the two, the second would run out in the
// full folder and be found in the other one.
TEST_F(FindMovedFilesInAFullFolder, AtMost50000EntriesAreExaminedPerFileAndFolder) {
    const platform::PrivateFolder second = new_folder();
    touch(second / "target.png");
    const std::vector<MissingReference> files{missing(1, "target.png"), missing(2, "target.png")};
    const Folders folders{full->path(), second.path()};
    // Every file starts a new count.
    EXPECT_EQ(find_moved_files(files, folders),
              (Found{{1, *full / "sub" / "target.png"}, {2, *full / "sub" / "target.png"}}));

    // One entry more: this folder gives up, the next one is searched afresh.
    make_file(*full / "one-more");
    // The folder's own 50000 entries now use up the count before anything in "sub" is examined, so
    // target.png would be entry 50001.
    EXPECT_EQ(find_moved_files({files.data(), 1}, folders), (Found{{1, second / "target.png"}}));
    ::unlink((*full / "one-more").c_str());
}

}  // namespace
}  // namespace document
